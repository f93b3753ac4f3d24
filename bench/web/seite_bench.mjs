// Figures of the web edition (not a test; see bench/README.md): transfer size
// of the whole site with gzip, page load until the main window is ready in
// headless chromium, one row choice until the page shows its result, the
// recompute in wasm against the native benchmark, and the guidance while
// choosing after one change.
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

// 5. The guidance while choosing after one change, in states a student passes
// through (as the native benchmark bench_wahlhilfe): the first elective
// changed between two subjects, then everything until the page shows it (the
// event, the logic with the whole guidance: status, every list's item marks,
// the completion search and, where it is near, the repair; the mirror and the
// layout). Once with the guidance on, once off for its share.
const PLANUNG = [
  ["Schwerpunkt", "Fremdsprachlicher Schwerpunkt"],
  ["WahlFS1", "Englisch (ab 5)"],
  ["WahlFS2", "Französisch (ab 7)"],
  ["WahlNW1", "Biologie"],
  ["WahlGW", "Sozialwiss."],
  ["WahlEt", "Philosophie"],
  ["WahlKM", "Musik"],
  ["PKEntBox", "Pro.ku. + Wa.fa."],
  ["WahlPK", "Podcast"],
  ["WahlWa1", "Geschichte"],
  ["WahlWa2", "Physik"],
  ["WahlVK10", "VK Mathem."],
  ["VK12JNBox", "ja"],
  ["WahlVK30", "VK Deutsch"],
  ["AbiFS1", "LK A"],
  ["AbiDeu", "LK B"],
  ["AbiNW1", "3. Abifach, schriftlich"],
  ["AbiGW", "4. Abifach, mündlich"],
  ["NW1BoxSchriftl"],
  ["GWBoxSchriftl"],
  ["Wa2BoxSchriftl"],
  ["AbwEtBox", "nach Q2.1"],
  ["LitJNBox", "vok.prak. GK"],
];
const ZUSTAENDE = [
  ["gerade begonnen", []],
  ["Zeilen gewählt, noch keine Abiturfächer", PLANUNG.slice(0, 14)],
  ["gültige Laufbahn", PLANUNG],
  ["ein Konflikt (Biologie zweimal)", [...PLANUNG, ["WahlWa2", "Biologie"]]],
];
const wahlhilfe = [];
for (const [name, schritte] of ZUSTAENDE) {
  const p = await browser.newPage();
  await p.setViewport({ width: 1280, height: 800 });
  await p.goto(origin, { waitUntil: "load" });
  await p.waitForSelector("body.bereit");
  await p.evaluate((schritte) => {
    for (const [steuer, text] of schritte) {
      if (text === undefined) {
        document.querySelector(`#${steuer} input`).click();
        continue;
      }
      const l = document.querySelector(`#${steuer} select`);
      const i = [...l.options].findIndex((o) => o.textContent === text);
      if (i < 0) throw new Error(`${steuer}: ${text} fehlt`);
      l.selectedIndex = i;
      l.dispatchEvent(new Event("change"));
    }
  }, schritte);
  const messen = () =>
    p.evaluate(() => {
      const sel = document.querySelector("#WahlWa1 select");
      const wahl = ["Geschichte", "Französisch (ab 7)"].map((t) => [...sel.options].findIndex((o) => o.textContent === t));
      const t = [];
      // The first rounds let the browser compile the hot wasm functions optimised.
      for (let i = 0; i < 70; ++i) {
        const a = performance.now();
        sel.selectedIndex = wahl[i % 2];
        sel.dispatchEvent(new Event("change"));
        void document.body.offsetHeight;
        if (i >= 10) t.push(performance.now() - a);
      }
      t.sort((x, y) => x - y);
      return { median: t[t.length >> 1], p95: t[Math.floor(t.length * 0.95)], status: document.querySelector("#WahlhilfeBut").textContent };
    });
  // The processor time of the page's main thread per change (chromium's
  // trace: the thread time of the task that runs the 60 changes), the best
  // of three: on a machine that others share, wall times measure the others too.
  const cpu = async () => {
    const zeiten = [];
    for (let r = 0; r < 3; ++r) {
      const spur = join(profil, "spur.json");
      await p.tracing.start({ path: spur, categories: ["devtools.timeline", "disabled-by-default-devtools.timeline", "toplevel"] });
      await messen();
      await p.tracing.stop();
      const aufgaben = JSON.parse(readFileSync(spur, "utf8")).traceEvents.filter((e) => e.name === "RunTask" && e.ph === "X");
      const laengste = aufgaben.reduce((a, b) => (b.dur > a.dur ? b : a));
      zeiten.push(laengste.tdur / 1000 / 70);
    }
    return Math.min(...zeiten);
  };
  const schalten = (an) => p.evaluate((an) => window.kurslotse.senden("TForm3", "HinweiseKasten", "markierung", an ? "1" : "0"), an);
  const an = { ...(await messen()), cpu: await cpu() };
  await schalten(false);
  const aus = { ...(await messen()), cpu: await cpu() };
  // The switch is kept in the browser: on again for the pages after this one.
  await schalten(true);
  wahlhilfe.push({ name, an, aus });
  await p.close();
}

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
for (const w of wahlhilfe) {
  console.log(
    `| Wahlhilfe nach einer Änderung, ${w.name} (Median / 95 % / Prozessorzeit; ohne Hinweise) | < 16 ms | ` +
      `${z(w.an.median)} ms / ${z(w.an.p95)} ms / ${z(w.an.cpu)} ms (${z(w.aus.median)} ms / ${z(w.aus.p95)} ms / ${z(w.aus.cpu)} ms) |`,
  );
}
