// Figures of the web edition (not a test; see bench/README.md): transfer size
// of the whole site with gzip, page load until the main window is ready in
// headless chromium, one row choice until the page shows its result, and the
// recompute in wasm against the native benchmark.
// Usage: node bench/web/seite_bench.mjs <site dir> <native build dir>
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, readdirSync, rmSync, statSync } from "node:fs";
import { createRequire } from "node:module";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { gzipSync } from "node:zlib";

const [siteArg, buildArg] = process.argv.slice(2);
if (!siteArg || !buildArg) {
  console.error("Aufruf: node seite_bench.mjs <Seitenverzeichnis> <Build-Verzeichnis>");
  process.exit(2);
}
const site = resolve(siteArg);
const build = resolve(buildArg);
const web = resolve(new URL("../../web/", import.meta.url).pathname);
const puppeteer = (await import(createRequire(join(web, "package.json")).resolve("puppeteer-core"))).default;
const { Dienen } = await import(join(web, "dienen.mjs"));

const Median = (a) => [...a].sort((x, y) => x - y)[Math.floor(a.length / 2)];

// 1. Transfer size: every file once, gzip at the level web servers use (6).
function Alle(d) {
  return readdirSync(d).flatMap((n) => {
    const p = join(d, n);
    return statSync(p).isDirectory() ? Alle(p) : [p];
  });
}
let roh = 0;
let gz = 0;
// (The packed copies beside the files are the same files once more.)
for (const d of Alle(site).filter((p) => !/\.(gz|br)$/.test(p))) {
  const b = readFileSync(d);
  roh += b.length;
  gz += gzipSync(b, { level: 6 }).length;
}

const server = await Dienen(site, 0);
const origin = `http://127.0.0.1:${server.address().port}/`;
const profil = mkdtempSync(join(tmpdir(), "kurslotse-bench-"));
const browser = await puppeteer.launch({
  executablePath: process.env.KL_CHROMIUM ?? "/usr/bin/chromium",
  headless: true,
  userDataDir: profil,
  args: ["--no-sandbox", "--disable-gpu", "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run"],
});

// 2. Page load to the main window ready (navigation start until body.bereit), fresh pages.
const laden = [];
const stufen = [];
for (let i = 0; i < 7; ++i) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  await page.evaluateOnNewDocument(() => {
    new MutationObserver(() => {
      if (document.body?.classList.contains("bereit") && !window.__bereit) window.__bereit = performance.now();
    }).observe(document, { subtree: true, attributes: true, childList: true });
  });
  await page.goto(origin, { waitUntil: "load" });
  await page.waitForSelector("body.bereit");
  laden.push(await page.evaluate(() => window.__bereit));
  // Where the time goes: the page's marks of its start's stages.
  stufen.push(
    await page.evaluate(() => Object.fromEntries(performance.getEntriesByType("mark").map((m) => [m.name, m.startTime]))),
  );
  if (i < 6) await page.close();
}
const page = (await browser.pages()).at(-1);

// 3. One row choice until the page shows it: the change event, the logic, the
// mirror into the elements and the layout the browser needs to paint it.
const wahl = await page.evaluate(() => {
  const sel = document.querySelector("#WahlWa1 select");
  const t = [];
  for (let i = 0; i < 300; ++i) {
    const a = performance.now();
    sel.selectedIndex = 1 + (i % Math.max(1, sel.options.length - 1));
    sel.dispatchEvent(new Event("change"));
    void document.body.offsetHeight;
    t.push(performance.now() - a);
  }
  t.sort((x, y) => x - y);
  return { median: t[t.length >> 1], p95: t[Math.floor(t.length * 0.95)] };
});

// 4. The recompute in wasm against the native benchmark of the same function.
// Warm-up first: the browser compiles hot wasm functions a second time, optimised.
const wasm = await page.evaluate(() => {
  window.kurslotse.k.neuberechnungMessen(20);
  return window.kurslotse.k.neuberechnungMessen(31);
});
const nativ = JSON.parse(
  execFileSync(join(build, "bench/core/bench_core_stunden"), ["--benchmark_format=json", "--benchmark_min_time=0.2"], {
    encoding: "utf8",
  }),
).benchmarks.map((b) => (b.time_unit === "ns" ? b.real_time / 1000 : b.real_time));
const nativMedian = Median(nativ);

await browser.close();
server.close();
rmSync(profil, { recursive: true, force: true });

const z = (x, n = 2) => x.toFixed(n);
console.log("| Messung | Ziel | Ergebnis |");
console.log("|---|---|---|");
console.log(`| Übertragung der ganzen Seite (gzip) | < 1,5 MB | ${z(gz / 1e6)} MB (ungepackt ${z(roh / 1e6)} MB) |`);
console.log(`| Laden bis Hauptfenster bereit (Median von 7) | < 1 s | ${z(Median(laden), 0)} ms (erstes Laden ${z(laden[0], 0)} ms) |`);
{
  const m = (a, b) => Median(stufen.map((s) => (s[b] ?? NaN) - (a ? s[a] : 0)));
  console.log(
    `| davon: bis zum Start des Seitenskripts / Modul geladen und übersetzt / Fenster gebaut / bis bereit (Mediane) | – | ` +
      `${z(m(null, "kl:start"), 0)} / ${z(m("kl:start", "kl:modul"), 0)} / ${z(m("kl:modul", "kl:gebaut"), 0)} / ${z(m("kl:gebaut", "kl:bereit"), 0)} ms |`,
  );
}
console.log(`| eine Zeilenwahl bis zur Anzeige (Median / 95 %) | < 16 ms | ${z(wahl.median)} ms / ${z(wahl.p95)} ms |`);
console.log(`| Neuberechnung wasm / nativ | ≤ 3× | ${z(wasm, 3)} µs / ${z(nativMedian, 3)} µs = ${z(wasm / nativMedian)}× |`);
