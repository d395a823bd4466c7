// Each check answers true or a short description of what it saw.
export const checks = [
  ["secure", () => window.isSecureContext || "not secure"],
  ["origin", () => location.origin === "velorin://app.localhost" || location.origin],
  ["fetch-json", async () => {
    const response = await fetch("/data.json");
    const type = response.headers.get("content-type");
    const data = await response.json();
    return (response.status === 200 && type === "application/json" && data.answer === 42) || `${response.status} ${type}`;
  }],
  ["fetch-route", async () => {
    const response = await fetch("/quiz/ticket/3");
    const type = response.headers.get("content-type") || "";
    const text = await response.text();
    return (response.status === 200 && type.startsWith("text/html") && text.includes("test start page")) || `${response.status} ${type}`;
  }],
  ["no-cache-headers", async () => {
    const response = await fetch("/data.json");
    const extra = ["cache-control", "content-security-policy", "etag", "expires"].filter((h) => response.headers.has(h));
    return extra.length === 0 || extra.join(",");
  }],
  ["history", () => {
    history.pushState({ step: 1 }, "", "/quiz/exam");
    const pushed = location.pathname === "/quiz/exam" && history.state.step === 1;
    history.replaceState(null, "", "/platform.html");
    return pushed || location.pathname;
  }],
  ["storage", () => {
    localStorage.setItem("velorin.platform-check", "1");
    return localStorage.getItem("velorin.platform-check") === "1";
  }],
  ["bridge", () => typeof window.__VELORIN__ === "object" && window.__VELORIN__.version === "0.3.93" || typeof window.__VELORIN__],
  ["bridge-refuses-open", async () => {
    try {
      await window.__VELORIN__.invoke("open", { url: "https://example.com/" });
      return "answered";
    } catch (error) {
      return error.message === "bridge: not permitted: open" || error.message;
    }
  }],
];
