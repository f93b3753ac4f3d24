// The year-group evaluation of 250 student files in the page (headless
// chromium): the C++ evaluation compiled to WebAssembly on the folder copied
// into the module's memory, as "Stufenauswertung" runs it (JSON and CSV
// report, tables and charts). Prints the median of several runs.
// Usage: node bench/web/stufe_bench.mjs <site dir> <normal build dir>
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createRequire } from "node:module";
import { Dienen } from "../../web/dienen.mjs";

// puppeteer-core is installed with the page's packages (web/node_modules).
const puppeteer = createRequire(new URL("../../web/package.json", import.meta.url))("puppeteer-core");

const [site, build] = process.argv.slice(2).map((p) => p && resolve(p));
if (!site || !build) {
  console.error("Aufruf: node bench/web/stufe_bench.mjs <Seitenverzeichnis> <Build-Verzeichnis>");
  process.exit(2);
}
const RUNDEN = 7;
const ANZAHL = 250;

// 250 files: the test year group's valid and invalid paths under 250 names.
const tmp = mkdtempSync(join(tmpdir(), "kl-stufe-bench-"));
execFileSync(join(build, "tests/stufe/stufe_web_jahrgang"), [tmp, "05.03.2026"]);
const ef = join(tmp, "stufe/EF");
const vorlagen = readdirSync(ef).filter((n) => n.endsWith(".abi") && n !== "kaputt.abi");
const dateien = [["Schüler EF.txt", Array.from(readFileSync(join(ef, "Schüler EF.txt")))]];
for (let i = 0; i < ANZAHL; ++i) {
  const vorlage = vorlagen[i % vorlagen.length];
  dateien.push([`S${1000 + i}_${vorlage}`, Array.from(readFileSync(join(ef, vorlage)))]);
}
rmSync(tmp, { recursive: true, force: true });

const median = (t) => [...t].sort((a, b) => a - b)[Math.floor(t.length / 2)];

const server = await Dienen(site, 0);
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--disable-gpu", "--no-first-run"],
});
try {
  const page = await browser.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/?lehrer`);
  await page.waitForSelector("body.bereit", { timeout: 30000 });
  await page.evaluate(async (liste) => {
    const wurzel = await navigator.storage.getDirectory();
    for await (const n of wurzel.keys()) await wurzel.removeEntry(n, { recursive: true });
    const stufe = await wurzel.getDirectoryHandle("Stufe", { create: true });
    const ef = await stufe.getDirectoryHandle("EF", { create: true });
    for (const [name, bytes] of liste) {
      const w = await (await ef.getFileHandle(name, { create: true })).createWritable();
      await w.write(new Uint8Array(bytes));
      await w.close();
    }
    window.showDirectoryPicker = async () => stufe;
  }, dateien);
  await page.click("#StufeOeffnenBut");
  await page.waitForFunction(() => !document.querySelector("#StufenauswertungBut").disabled);

  const ergebnis = await page.evaluate(async (runden) => {
    const l = window.kurslotseLehrer;
    const ziel = document.getElementById("StufenauswertungInhalt");
    const ganz = [];
    const json = [];
    for (let i = 0; i < runden; ++i) {
      const a = performance.now();
      l.auswerten(ziel);
      ganz.push(performance.now() - a);
      const b = performance.now();
      l.d.programm(["--json", l.d.wurzel], new Date());
      json.push(performance.now() - b);
    }
    return { ganz, json, schueler: l.letzteAuswertung.json.Schueler.length };
  }, RUNDEN);
  console.log(`Stufenauswertung im Browser, ${ergebnis.schueler} Dateien, Median aus ${RUNDEN} Läufen:`);
  console.log(`  ganze Auswertung (ein Lauf + Tabellen + Diagramme):   ${median(ergebnis.ganz).toFixed(0)} ms`);
  console.log(`  eine Auswertung (--json) in WebAssembly:              ${median(ergebnis.json).toFixed(0)} ms`);
} finally {
  await browser.close();
  server.close();
}
