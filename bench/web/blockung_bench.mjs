// The course blocking in the teachers' page (headless chromium): the worker
// with the C++ search and HiGHS on the year groups of the native benchmark
// (bench/blockung): 150 students in EF.1 in 12 bands of at most 28, and 137
// students in Q1.1 with their advanced courses in 14 bands. One run each with
// the page's time limit (KL_BLOCKUNG_ZEIT seconds, 60 by default). Prints the
// seconds from the click to the first collision-free plan shown, the solver's
// own figures (first collision-free plan, final plan, collisions, spread, bounds).
// Usage: node bench/web/blockung_bench.mjs <site dir> <normal build dir>
import { execFileSync } from "node:child_process";
import { mkdtempSync, readdirSync, readFileSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { createRequire } from "node:module";
import { Dienen } from "../../web/dienen.mjs";

const puppeteer = createRequire(new URL("../../web/package.json", import.meta.url))("puppeteer-core");

const [site, build] = process.argv.slice(2).map((p) => p && resolve(p));
if (!site || !build) {
  console.error("Aufruf: node bench/web/blockung_bench.mjs <Seitenverzeichnis> <Build-Verzeichnis>");
  process.exit(2);
}
const ZEIT = Number(process.env.KL_BLOCKUNG_ZEIT ?? 60);
// KL_BLOCKUNG_FALL: only the year groups whose name starts with it ("EF.1").
const NUR = process.env.KL_BLOCKUNG_FALL ?? "";
const FAELLE = [
  { name: "EF.1, 150 Schüler, 12 Schienen", schueler: 150, halbjahr: "EF.1", schienen: 12 },
  { name: "Q1.1, 137 Schüler mit LKs, 14 Schienen", schueler: 137, halbjahr: "Q1.1", schienen: 14 },
];

const server = await Dienen(site, 0);
const profil = mkdtempSync(join(tmpdir(), "kl-blockung-bench-chromium-"));
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: [
    "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--user-data-dir=${profil}`,
  ],
});
try {
  for (const f of FAELLE.filter((x) => x.name.startsWith(NUR))) {
    const tmp = mkdtempSync(join(tmpdir(), "kl-blockung-bench-"));
    // The same generator and seed as the native benchmark.
    execFileSync(join(build, "tests/blockung/blockung_jahrgang_schreiben"), [join(tmp, "stufe"), String(f.schueler), "7"]);
    const ef = join(tmp, "stufe/EF");
    const dateien = readdirSync(ef).map((n) => [n, Array.from(readFileSync(join(ef, n)))]);
    rmSync(tmp, { recursive: true, force: true });

    const page = await browser.newPage();
    await page.goto(`http://127.0.0.1:${server.address().port}/?lehrer`);
    await page.waitForSelector("body.bereit", { timeout: 30000 });
    await page.evaluate(async (liste) => {
      const wurzel = await navigator.storage.getDirectory();
      for await (const n of wurzel.keys()) await wurzel.removeEntry(n, { recursive: true });
      const stufe = await wurzel.getDirectoryHandle("Stufe", { create: true });
      const efOrdner = await stufe.getDirectoryHandle("EF", { create: true });
      for (const [name, bytes] of liste) {
        const w = await (await efOrdner.getFileHandle(name, { create: true })).createWritable();
        await w.write(new Uint8Array(bytes));
        await w.close();
      }
      window.showDirectoryPicker = async () => stufe;
    }, dateien);
    await page.click("#StufeOeffnenBut");
    await page.waitForFunction(() => !document.querySelector("#StufeBlockungBut").disabled, { timeout: 60000 });
    await page.click("#StufeBlockungBut");
    await page.waitForSelector("#BlockungStartBut");
    await page.evaluate((fall, zeit) => {
      const setzen = (id, w) => {
        const e = document.getElementById(id);
        e.value = String(w);
        e.dispatchEvent(new Event("change"));
      };
      setzen("BlockungHalbjahr", fall.halbjahr);
      setzen("BlockungSchienen", fall.schienen);
      setzen("BlockungMaxGroesse", 28);
      setzen("BlockungZeit", zeit);
      // When the page first shows a plan without collisions.
      window.ohneKollision = null;
      const t = document.getElementById("BlockungStand");
      new MutationObserver(() => {
        if (window.ohneKollision === null && t.textContent.startsWith("Ergebnis: 0 Kollisionen"))
          window.ohneKollision = performance.now();
      }).observe(t, { childList: true, characterData: true, subtree: true });
      window.beginn = performance.now();
      document.getElementById("BlockungStartBut").click();
    }, f, ZEIT);
    await page.waitForFunction(() => window.kurslotseBlockung.letztesErgebnis !== null, {
      timeout: (ZEIT + 120) * 1000,
    });
    const r = await page.evaluate(() => ({
      json: JSON.parse(window.kurslotseBlockung.letztesErgebnis.aus),
      gezeigt: window.ohneKollision === null ? null : (window.ohneKollision - window.beginn) / 1000,
      ende: (performance.now() - window.beginn) / 1000,
      mip: window.kurslotseBlockung.letztesErgebnis.mipStatus,
    }));
    const j = r.json;
    const s = (x) => (x === null ? "keiner" : `${x.toFixed(2)} s`);
    console.log(
      `${f.name}: erster Plan ohne Kollisionen ${s(j.zeitErsterKollisionsfrei)} (gezeigt nach ${s(r.gezeigt)}), ` +
        `Ende ${s(j.zeitGesamt)} (gezeigt nach ${s(r.ende)}), Kollisionen ${j.kollisionen}, ` +
        `Streuung ${j.streuung} (größte ${j.groessteStreuung}), Schranken ${j.kollisionsSchranke} / ${j.streuungsSchranke}` +
        `${j.optimal ? ", bewiesen optimal" : ""}; HiGHS-Läufe ${r.mip.length}`,
    );
    await page.close();
  }
} finally {
  await browser.close();
  server.close();
  rmSync(profil, { recursive: true, force: true });
}
