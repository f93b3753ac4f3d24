// A small static server for the built site on 127.0.0.1 (for trying the page
// and for the tests). Any static web server serves the folder just as well.
// Usage: node dienen.mjs <site dir> [port]   (port 0: any free port)
import { createServer } from "node:http";
import { createSecureServer } from "node:http2";
import { readFile, stat } from "node:fs/promises";
import { extname, join, normalize, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";

const ARTEN = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript; charset=utf-8",
  ".mjs": "text/javascript; charset=utf-8",
  ".wasm": "application/wasm",
  ".css": "text/css; charset=utf-8",
  ".json": "application/json",
  ".webmanifest": "application/manifest+json",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ttf": "font/ttf",
  ".txt": "text/plain; charset=utf-8",
};

// `tls` ({ key, cert }): over HTTPS and HTTP/2, as a school's server answers;
// browsers accept brotli only there, and a service worker needs it.
export function Dienen(site, port = 0, tls = null) {
  const wurzel = resolve(site);
  const antworten = async (anfrage, antwort) => {
    try {
      let pfad = decodeURIComponent(new URL(anfrage.url, "http://127.0.0.1").pathname);
      if (pfad.endsWith("/")) pfad += "index.html";
      const datei = normalize(join(wurzel, pfad));
      if (datei !== wurzel && !datei.startsWith(wurzel + sep)) throw new Error("außerhalb");
      if (!(await stat(datei)).isFile()) throw new Error("keine Datei");
      // As a school's server is set up (README): the copy packed at build time
      // that the browser accepts, under the file's own type.
      const annehmen = String(anfrage.headers["accept-encoding"] ?? "");
      let inhalt = null;
      let packung = null;
      for (const [art, endung] of [["br", ".br"], ["gzip", ".gz"]]) {
        if (!new RegExp(`(^|[ ,])${art}($|[ ,;])`).test(annehmen)) continue;
        inhalt = await readFile(datei + endung).catch(() => null);
        if (inhalt) {
          packung = art;
          break;
        }
      }
      inhalt ??= await readFile(datei);
      antwort.writeHead(200, {
        "Content-Type": ARTEN[extname(datei)] ?? "application/octet-stream",
        "Cache-Control": "no-cache",
        Vary: "Accept-Encoding",
        ...(packung ? { "Content-Encoding": packung } : {}),
      });
      antwort.end(inhalt);
    } catch {
      antwort.writeHead(404, { "Content-Type": "text/plain; charset=utf-8" });
      antwort.end("Nicht gefunden");
    }
  };
  const server = tls ? createSecureServer({ ...tls, allowHTTP1: true }, antworten) : createServer(antworten);
  return new Promise((fertig) => {
    server.listen(port, "127.0.0.1", () => fertig(server));
  });
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [site, port] = process.argv.slice(2);
  if (!site) {
    console.error("Aufruf: node dienen.mjs <Verzeichnis> [Port]");
    process.exit(2);
  }
  const server = await Dienen(site, Number(port ?? 8716));
  console.log(`Kurslotse läuft auf http://127.0.0.1:${server.address().port}/  (Beenden mit Strg+C)`);
}
