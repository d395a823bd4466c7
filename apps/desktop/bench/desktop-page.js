// Page-side figures of bench/desktop-page.sh, injected by the probe build
// (velorin-probe-app --script) at document start into every top-frame page.
// It only observes the page: the shipped program never carries it. Lines
// posted back (the probe prints them as "page <line>"):
//   bank-to-answer <ms> fetch <ms> parse <ms> route <ms>
//       the start module's first GET /api/me from the router's request for
//       the bank to its answer, and its parts (bank fetch, bank parse, the
//       route itself). The custom scheme's loads have no resource timing
//       entries, so the part before (loading the router chunk) comes from the
//       probe's "load" lines: the time between the chunk's and the bank's
//       requests reaching the shell.
//   verdict <painted ms> <in-document ms> <question id>   one per answer on a /quiz/ page
//   done                                     the quiz page's answers are over
//   error <text>
(() => {
  const post = (line) => window.webkit.messageHandlers.velorinProbe.postMessage(String(line));
  const now = () => performance.now();
  const fixed = (ms) => ms.toFixed(1);
  const BANK = "/offline/bank.json";

  // ---- First request: marks set by thin wrappers around what the router
  // calls, each recording before the router's own continuation runs. ----
  const marks = {};
  const nativeFetch = window.fetch;
  window.fetch = function (input, init) {
    const pending = nativeFetch.call(this, input, init);
    if (marks.fetch === undefined && String(input instanceof Request ? input.url : input).endsWith(BANK)) {
      marks.fetch = now();
      pending.then(() => (marks.response = now()), () => {});
    }
    return pending;
  };
  const nativeJson = Response.prototype.json;
  Response.prototype.json = function () {
    const parsing = nativeJson.call(this);
    if (marks.parse === undefined && this.url.endsWith(BANK)) {
      marks.parse = now();
      parsing.then(() => (marks.parsed = now()), () => {});
    }
    return parsing;
  };
  // The router hands every answer out through structuredClone: the first
  // clone of a record with a learner is the answer to GET /api/me.
  const nativeClone = window.structuredClone;
  window.structuredClone = function (value, options) {
    const copy = nativeClone.call(this, value, options);
    if (marks.answer === undefined && value !== null && typeof value === "object" && Object.hasOwn(value, "user")) {
      marks.answer = now();
      setTimeout(reportFirstRequest);
    }
    return copy;
  };

  function reportFirstRequest() {
    if (marks.parsed === undefined) return post("error the bank was not fetched and parsed before the answer");
    post(
      `bank-to-answer ${fixed(marks.answer - marks.fetch)} fetch ${fixed(marks.response - marks.fetch)}` +
        ` parse ${fixed(marks.parsed - marks.parse)} route ${fixed(marks.answer - marks.parsed)}`,
    );
  }

  // ---- Quiz screen: click an option, time until the verdict is in the
  // document and until the frame that paints it starts. ----
  const ANSWERS = 20;
  const PAUSE_MS = 150;
  const WAIT_MS = 10000;

  const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
  async function until(what, test) {
    const deadline = now() + WAIT_MS;
    for (;;) {
      const found = test();
      if (found) return found;
      if (now() > deadline) throw new Error(`timed out waiting for ${what}`);
      await sleep(10);
    }
  }

  function answerOne(option) {
    return new Promise((resolve) => {
      let inDocument;
      const started = now();
      const observer = new MutationObserver(() => {
        if (!document.querySelector(".quiz .verdict")) return;
        observer.disconnect();
        inDocument = now() - started;
        requestAnimationFrame(() => resolve([now() - started, inDocument]));
      });
      observer.observe(document.body, { childList: true, subtree: true });
      option.click();
    });
  }

  async function answerTicket() {
    for (let n = 0; n < ANSWERS; n += 1) {
      const view = await until("a question", () => !document.querySelector(".quiz .verdict") && document.querySelector(".quiz .question-view[data-question-id]"));
      const id = view.getAttribute("data-question-id");
      const option = await until("an option", () => view.querySelector(".option:not(:disabled)"));
      const [painted, inDocument] = await answerOne(option);
      post(`verdict ${fixed(painted)} ${fixed(inDocument)} ${id}`);
      if (n === ANSWERS - 1) break;
      // A reader's pause over the verdict, as the screen's preloading expects.
      await sleep(PAUSE_MS);
      const next = await until("the next button", () => document.querySelector(".action-bar .action-bar__main"));
      next.click();
      await until("the next question", () => document.querySelector(".quiz .question-view")?.getAttribute("data-question-id") !== id);
    }
    post("done");
  }

  if (location.pathname.startsWith("/quiz/")) {
    window.addEventListener("DOMContentLoaded", () => answerTicket().catch((error) => post(`error ${error.message}`)));
  }
})();
