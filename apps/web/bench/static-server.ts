// A small HTTP server over a built folder for the browser benchmarks.
import { readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join } from "node:path";

const TYPES: Record<string, string> = {
  ".html": "text/html",
  ".js": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".svg": "image/svg+xml",
  ".webp": "image/webp",
  ".png": "image/png",
};

export interface StaticServerOptions {
  /** Headers added to every answer. */
  headers?: Record<string, string>;
  /** Answers served from memory instead of the folder, by path. */
  files?: Record<string, Buffer>;
  /** What a missing file answers: 404, or the start page as the page store does. */
  missing: "not-found" | "start-page";
}

export interface StaticServer {
  base: string;
  close: () => void;
}

export async function serveFolder(root: string, options: StaticServerOptions): Promise<StaticServer> {
  const headers = { "Cache-Control": "no-store", ...options.headers };
  const server = createServer((req, res) => {
    const path = new URL(req.url ?? "/", "http://localhost").pathname;
    const inMemory = options.files?.[path];
    if (inMemory) {
      res.writeHead(200, { ...headers, "Content-Type": TYPES[extname(path)] ?? "application/octet-stream", "Content-Length": inMemory.length });
      res.end(inMemory);
      return;
    }
    let file = join(root, path === "/" ? "index.html" : path);
    if (!file.startsWith(root) || !statSync(file, { throwIfNoEntry: false })?.isFile()) {
      if (options.missing === "not-found") {
        res.writeHead(404, headers).end();
        return;
      }
      file = join(root, "index.html");
    }
    res.writeHead(200, { ...headers, "Content-Type": TYPES[extname(file)] ?? "application/octet-stream" });
    res.end(readFileSync(file));
  });
  await new Promise<void>((resolve) => server.listen(0, "127.0.0.1", resolve));
  const { port } = server.address() as { port: number };
  return { base: `http://127.0.0.1:${port}`, close: () => server.close() };
}
