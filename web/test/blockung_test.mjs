// The course blocking on the teachers' page in headless chromium, against
// "kurslotse-stufe --blockung" of the normal build on the same generated year
// group:
// - the page solves in its worker (the same C++, HiGHS for the exact parts)
//   and shows its progress while it runs, then the band matrix with a card per
//   course;
// - a course dragged into another band and one pinned by its band choice (the
//   keyboard's way) stay there when it solves again;
// - the course lists (CSV, as ZIP, and the PDF read back by pdftotext) equal
//   the program's for the same plan: the page's Kurs42 export, every course
//   fixed, goes back into the program;
// - too few bands: the same verdict with the same reasons as the program;
// - the settings form starts with the program's defaults; a settings file
//   beside the student files fills it when the year group is opened and holds
//   for the runs as in the program; a broken one is named as the program names
//   it, and the runs refuse it;
// - one worker serves every run (its modules fetched and compiled once);
//   stopping ends it for good, the plan shown stays and its downloads are
//   that plan's, written out by a new worker that then serves the next run;
// - no console error, no request outside the page's origin.
// Usage: node web/test/blockung_test.mjs <site dir> <normal build dir>
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { unzipSync } from "fflate";
import puppeteer from "puppeteer-core";
import { Dienen } from "../dienen.mjs";

const [site, build] = process.argv.slice(2).map((p) => p && resolve(p));
if (!site || !build) {
  console.error("Aufruf: node web/test/blockung_test.mjs <Seitenverzeichnis> <Build-Verzeichnis>");
  process.exit(2);
}

const tmp = mkdtempSync(join(tmpdir(), "kl-blockung-web-"));
const programm = join(build, "src/stufe/kurslotse-stufe");
// Small enough that the whole model goes to the exact solver, a few seconds a run.
execFileSync(join(build, "tests/blockung/blockung_jahrgang_schreiben"), [join(tmp, "stufe"), "20", "7"], {
  stdio: "inherit",
});
const efDateien = readdirSync(join(tmp, "stufe/EF")).sort();

function Blockung(...args) {
  const r = spawnSync(programm, ["--blockung", ...args], { maxBuffer: 1 << 26, encoding: "utf8" });
  assert.ok(r.status === 0 || r.status === 1, `kurslotse-stufe --blockung ${args.join(" ")}: ${r.status} ${r.stderr}`);
  return r.stdout;
}

const server = await Dienen(site, 0);
const ursprung = `http://127.0.0.1:${server.address().port}`;
const profil = mkdtempSync(join(tmpdir(), "kl-blockung-chromium-"));
const browser = await puppeteer.launch({
  executablePath: "/usr/bin/chromium",
  headless: true,
  args: [
    "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--user-data-dir=${profil}`,
  ],
});
const fehler = [];
const fremd = [];
let erfolg = false;
try {
  const page = await browser.newPage();
  page.on("console", (m) => {
    if (m.type() === "error") fehler.push(m.text());
  });
  page.on("pageerror", (e) => fehler.push(String(e)));
  // The worker's modules as the page fetched them.
  const module = [];
  page.on("request", (r) => {
    const u = r.url();
    if (/highs|kurslotse-blockung/.test(u)) module.push(u);
    if (!u.startsWith(ursprung) && !u.startsWith("blob:") && !u.startsWith("data:")) fremd.push(u);
  });
  await page.goto(`${ursprung}/?lehrer`);
  await page.waitForSelector("body.bereit", { timeout: 30000 });
  await page.evaluate(async (dateien) => {
    const wurzel = await navigator.storage.getDirectory();
    for await (const n of wurzel.keys()) await wurzel.removeEntry(n, { recursive: true });
    const stufe = await wurzel.getDirectoryHandle("Stufe 2028", { create: true });
    const ef = await stufe.getDirectoryHandle("EF", { create: true });
    for (const [name, bytes] of dateien) {
      const w = await (await ef.getFileHandle(name, { create: true })).createWritable();
      await w.write(new Uint8Array(bytes));
      await w.close();
    }
    window.showDirectoryPicker = async () => stufe;
    window.gespeichert = [];
    window.showSaveFilePicker = async (o) => ({
      createWritable: async () => {
        const teile = [];
        return {
          write: async (b) => void teile.push(b),
          close: async () => {
            const b = new Uint8Array(await new Blob(teile).arrayBuffer());
            window.gespeichert.push({ name: o.suggestedName, bytes: Array.from(b) });
          },
        };
      },
    });
  }, efDateien.map((n) => [n, Array.from(readFileSync(join(tmp, "stufe/EF", n)))]));
  const gespeichert = async (name) => {
    await page.waitForFunction((n) => window.gespeichert.some((g) => g.name === n), { timeout: 30000 }, name);
    const g = await page.evaluate((n) => window.gespeichert.find((x) => x.name === n), name);
    return Buffer.from(g.bytes);
  };

  await page.click("#StufeOeffnenBut");
  await page.waitForFunction(() => !document.querySelector("#StufeBlockungBut").disabled, { timeout: 20000 });
  await page.click("#StufeBlockungBut");
  await page.waitForFunction(() => {
    const r = document.querySelector("#Blockung");
    return r && !r.hidden;
  });
  const setzen = async (id, wert) => {
    await page.$eval(`#${id}`, (e, w) => {
      e.value = w;
      e.dispatchEvent(new Event("change"));
    }, String(wert));
  };
  // Every text the progress line took while the solver ran.
  await page.evaluate(() => {
    window.staende = [];
    const t = document.querySelector("#BlockungStand");
    new MutationObserver(() => window.staende.push(t.textContent)).observe(t, { childList: true, characterData: true, subtree: true });
  });
  const blocken = async () => {
    await page.evaluate(() => void window.staende.splice(0));
    await page.click("#BlockungStartBut");
    await page.waitForFunction(() => window.kurslotseBlockung.letztesErgebnis !== null, { timeout: 60000 });
    return page.evaluate(() => ({
      meldungen: window.kurslotseBlockung.meldungen,
      staende: window.staende,
      aus: window.kurslotseBlockung.letztesErgebnis.aus,
      text: window.kurslotseBlockung.letztesErgebnis.text,
      mipStatus: window.kurslotseBlockung.letztesErgebnis.mipStatus,
    }));
  };
  const matrix = () =>
    page.$$eval("#BlockungMatrix tbody tr", (zeilen) =>
      Object.fromEntries(
        zeilen.flatMap((z) => [...z.querySelectorAll(".kurskarte")].map((k) => [k.dataset.kurs, Number(z.dataset.schiene)])),
      ),
    );

  // 0. The form's defaults are the program's.
  const hilfe = execFileSync(programm, ["--blockung", "--hilfe"], { encoding: "utf8" });
  const vorgabe = (option) => Number(new RegExp(`${option} \\S+ +.*\\(Vorgabe (\\d+)\\)`).exec(hilfe)?.[1]);
  const formular = () =>
    page.$$eval("#BlockungEinstellungenForm input[type=number], #BlockungEinstellungenForm select", (l) =>
      Object.fromEntries(l.map((e) => [e.id, e.value])),
    );
  const anfangs = await formular();
  assert.deepEqual(
    [anfangs.BlockungSchienen, anfangs.BlockungMaxGroesse, anfangs.BlockungZeit].map(Number),
    [vorgabe("--schienen"), vorgabe("--max-kursgroesse"), vorgabe("--zeit")],
    hilfe,
  );
  assert.equal(anfangs.BlockungHalbjahr, "EF.1");

  // 1. Too few bands: the program's verdict and its reasons.
  await setzen("BlockungSchienen", 3);
  await setzen("BlockungZeit", 2);
  const unmoeglich = await blocken();
  const cliUnmoeglich = JSON.parse(Blockung("--json", "--schienen", "3", "--zeit", "2", join(tmp, "stufe")));
  const seiteUnmoeglich = JSON.parse(unmoeglich.aus);
  assert.ok(cliUnmoeglich.gruende.length > 0, "das Programm nennt Gründe");
  assert.deepEqual(seiteUnmoeglich.gruende, cliUnmoeglich.gruende, "Gründe wie im Programm");
  assert.ok(unmoeglich.text.includes("Ein Plan ohne Kollisionen ist nicht möglich:"), unmoeglich.text);
  assert.ok(
    await page.$eval("#BlockungBericht", (e, g) => e.textContent.includes(g), cliUnmoeglich.gruende[0]),
    "Grund im Bericht",
  );
  assert.ok((await page.$$("#BlockungKollisionen li")).length > 0, "Kollisionen mit den Schülern aufgelistet");

  // 2. A year group solved in the worker, with its progress shown on the way;
  // one too tight for the search alone to prove its plan, so HiGHS runs too.
  // The worker of the first run serves it, its modules not fetched again.
  await setzen("BlockungSchienen", 12);
  await setzen("BlockungZeit", 4);
  const geladen = module.length;
  assert.ok(geladen > 0, "die Module des Workers geladen");
  const erster = await blocken();
  assert.deepEqual(module.slice(geladen), [], "kein Modul ein zweites Mal geladen");
  assert.equal(await page.evaluate(() => window.kurslotseBlockung.workerGestartet), 1, "ein Worker für alle Läufe");
  const plan = JSON.parse(erster.aus);
  assert.ok(erster.meldungen > 0, "Fortschritt gemeldet");
  assert.ok(erster.staende.some((s) => s.startsWith("Ergebnis:")), `Stand gezeigt: ${erster.staende.join(" | ")}`);
  assert.ok(erster.mipStatus.length > 0, "HiGHS gerechnet");
  // HiGHS ended each run proving its optimum (7) or at its time (13, or 17
  // stopped by the clock): never an error, nor "infeasible" for a model that always has a plan.
  for (const s of erster.mipStatus) assert.ok([7, 13, 17].includes(s), `HiGHS-Status ${erster.mipStatus}`);
  assert.ok(plan.planGefunden);
  assert.deepEqual(plan.verstoesse, []);
  const cliKopf = Blockung("--schienen", "12", "--zeit", "1", join(tmp, "stufe")).split("\n")[0];
  assert.equal(erster.text.split("\n")[0], cliKopf, "Kopfzeile wie im Programm");
  const gezeigt = await matrix();
  assert.deepEqual(gezeigt, Object.fromEntries(plan.kurse.map((k) => [k.name, k.schiene])), "Matrix wie das Ergebnis");

  // 3. Pinning: one course dragged into another band, one set by its band choice.
  const [gezogen, gewaehlt] = plan.kurse;
  const zielZiehen = (gezogen.schiene % 12) + 1;
  const zielWahl = ((gewaehlt.schiene + 5) % 12) + 1;
  await page.evaluate(
    (kurs, schiene) => {
      const karte = document.querySelector(`.kurskarte[data-kurs="${kurs}"]`);
      const zeile = document.querySelector(`#BlockungMatrix tr[data-schiene="${schiene}"]`);
      const dt = new DataTransfer();
      karte.dispatchEvent(new DragEvent("dragstart", { bubbles: true, dataTransfer: dt }));
      zeile.dispatchEvent(new DragEvent("dragover", { bubbles: true, cancelable: true, dataTransfer: dt }));
      zeile.dispatchEvent(new DragEvent("drop", { bubbles: true, cancelable: true, dataTransfer: dt }));
    },
    gezogen.name,
    zielZiehen,
  );
  await page.select(`.kurskarte[data-kurs="${gewaehlt.name}"] select`, String(zielWahl));
  const zweiter = await blocken();
  const neu = JSON.parse(zweiter.aus);
  const schieneVon = (j, k) => j.kurse.find((x) => x.name === k).schiene;
  assert.equal(schieneVon(neu, gezogen.name), zielZiehen, "gezogener Kurs bleibt in seiner Schiene");
  assert.equal(schieneVon(neu, gewaehlt.name), zielWahl, "gewählter Kurs bleibt in seiner Schiene");
  assert.equal((await matrix())[gezogen.name], zielZiehen);

  // 4. Downloads: the course lists equal the program's for that plan.
  await page.click("#BlockungKurs42But");
  const kurs42 = unzipSync(await gespeichert(`Kurs42 ${neu.halbjahr}.zip`));
  assert.deepEqual(Object.keys(kurs42).sort(), ["Blockplan.txt", "Fachwahlen.txt", "Kurse.txt", "Schueler.txt"]);
  const k42 = join(tmp, "kurs42");
  mkdirSync(k42);
  for (const [n, b] of Object.entries(kurs42)) {
    // Every course fixed in the band the page gave it.
    const text = Buffer.from(b).toString("utf8");
    writeFileSync(join(k42, n), n === "Blockplan.txt" ? text.replace(/;0(\r?\n)/g, ";1$1") : text);
  }
  const listen = join(tmp, "listen");
  const nachgerechnet = JSON.parse(Blockung("--json", "--schienen", "12", "--zeit", "5", "--kurslisten", listen, k42));
  for (const k of neu.kurse) assert.equal(schieneVon(nachgerechnet, k.name), k.schiene, `${k.name} im Programm`);
  await page.click("#BlockungCsvBut");
  const csv = unzipSync(await gespeichert(`Kurslisten ${neu.halbjahr}.zip`));
  const cliCsv = readdirSync(listen).filter((n) => n.endsWith(".csv")).sort();
  assert.deepEqual(Object.keys(csv).sort(), cliCsv, "eine Liste je Kurs");
  for (const n of cliCsv) assert.deepEqual(Buffer.from(csv[n]), readFileSync(join(listen, n)), n);
  // The printable lists read back: the same words in the same order as the program's PDF.
  await page.click("#BlockungPdfBut");
  writeFileSync(join(tmp, "seite.pdf"), await gespeichert(`Kurslisten ${neu.halbjahr}.pdf`));
  const woerter = (datei) =>
    execFileSync("pdftotext", [datei, "-"], { encoding: "utf8" }).split(/\s+/).filter((w) => w.length > 0);
  const seitenWoerter = woerter(join(tmp, "seite.pdf"));
  assert.ok(seitenWoerter.includes(`${gezogen.name}`), seitenWoerter.slice(0, 20).join(" "));
  assert.deepEqual(seitenWoerter, woerter(join(listen, "Kurslisten.pdf")), "PDF-Text wie im Programm");

  // 5. Stopping: the worker ends for good, the plan shown at that moment
  // stays, and the downloads are that plan's, written out by a new worker.
  await setzen("BlockungZeit", 30);
  await page.click("#BlockungStartBut");
  await page.waitForFunction(() => window.kurslotseBlockung.letzterPlan && window.kurslotseBlockung.meldungen > 0, {
    timeout: 30000,
  });
  // Read and stopped in one go: no report comes between.
  const beimAnhalten = await page.evaluate(() => {
    const b = window.kurslotseBlockung;
    const vorher = b.workerGestartet;
    document.querySelector("#BlockungStoppBut").click();
    const karten = [...document.querySelectorAll("#BlockungMatrix tbody tr")].flatMap((z) =>
      [...z.querySelectorAll(".kurskarte")].map((k) => [k.dataset.kurs, Number(z.dataset.schiene)]),
    );
    return { vorher, karten: Object.fromEntries(karten), laeuft: b.laeuft() };
  });
  assert.equal(beimAnhalten.laeuft, false, "angehalten");
  assert.ok(Object.keys(beimAnhalten.karten).length > 0, "ein Plan war gezeigt");
  assert.equal(await page.$eval("#BlockungStartBut", (e) => e.disabled), false);
  for (const k of ["#BlockungCsvBut", "#BlockungPdfBut", "#BlockungKurs42But"])
    assert.equal(await page.$eval(k, (e) => e.disabled), false, `${k} bleibt nutzbar`);
  await page.waitForFunction(() => window.kurslotseBlockung.letztesErgebnis !== null, { timeout: 30000 });
  const angehalten = await page.evaluate(() => ({
    gestartet: window.kurslotseBlockung.workerGestartet,
    aus: window.kurslotseBlockung.letztesErgebnis.aus,
    text: window.kurslotseBlockung.letztesErgebnis.text,
    mipStatus: window.kurslotseBlockung.letztesErgebnis.mipStatus,
  }));
  // The searching worker is gone: a new one wrote the plan out, without HiGHS.
  assert.equal(angehalten.gestartet, beimAnhalten.vorher + 1, "der suchende Worker ist beendet");
  assert.deepEqual(angehalten.mipStatus, []);
  const stopPlan = JSON.parse(angehalten.aus);
  assert.equal(stopPlan.abgebrochen, true);
  assert.ok(angehalten.text.includes("(abgebrochen)"), angehalten.text);
  assert.deepEqual(
    Object.fromEntries(stopPlan.kurse.map((k) => [k.name, k.schiene])),
    beimAnhalten.karten,
    "geschrieben wird der Plan, der beim Anhalten zu sehen war",
  );
  assert.deepEqual(await matrix(), beimAnhalten.karten, "der Plan bleibt");
  await page.evaluate(() => void window.gespeichert.splice(0));
  await page.click("#BlockungCsvBut");
  const stopCsv = unzipSync(await gespeichert(`Kurslisten ${stopPlan.halbjahr}.zip`));
  assert.deepEqual(Object.keys(stopCsv).sort(), stopPlan.kurse.map((k) => `${k.name}.csv`).sort());
  for (const k of stopPlan.kurse) {
    const zeilen = Buffer.from(stopCsv[`${k.name}.csv`]).toString("utf8").split("\r\n").slice(1, -1);
    assert.deepEqual(zeilen, k.schueler.map((x, i) => `${i + 1};${x.nachname};${x.vorname};${x.art};${k.schiene}`), k.name);
  }
  // The next run goes to the worker that wrote the plan out.
  await setzen("BlockungZeit", 2);
  const danach = await blocken();
  assert.ok(JSON.parse(danach.aus).planGefunden);
  assert.equal(await page.evaluate(() => window.kurslotseBlockung.workerGestartet), angehalten.gestartet);

  // 6. A settings file beside the student files, read when the year group is
  // opened: the program's reading of the same file.
  const meldungen = async () => {
    const texte = await page.$$eval(".meldung p", (l) => l.map((e) => e.textContent));
    for (const k of await page.$$(".meldung-ok")) await k.click();
    return texte;
  };
  const oeffnenMit = async (inhalt) => {
    await page.evaluate(async (text) => {
      const ef = await (await (await navigator.storage.getDirectory()).getDirectoryHandle("Stufe 2028")).getDirectoryHandle("EF");
      if (text === null) {
        await ef.removeEntry("Blockung.json").catch(() => undefined);
        return;
      }
      const w = await (await ef.getFileHandle("Blockung.json", { create: true })).createWritable();
      await w.write(text);
      await w.close();
    }, inhalt);
    await page.click("#StufeOeffnenBut");
    await page.waitForFunction(() => !document.querySelector("#StufeOeffnenBut").disabled, { timeout: 30000 });
  };
  // The program's message for the same file beside its student files.
  const programmMeldung = (inhalt) => {
    const datei = join(tmp, "stufe/EF/Blockung.json");
    writeFileSync(datei, inhalt);
    const r = spawnSync(programm, ["--blockung", "--json", "--zeit", "1", join(tmp, "stufe")], { encoding: "utf8" });
    rmSync(datei);
    return { status: r.status, meldung: r.stderr.split("\n")[0].replace(/^kurslotse-stufe: /, ""), aus: r.stdout };
  };
  const standard = { ...anfangs, BlockungZeit: "2" };
  const einstellungsfaelle = [
    {
      name: "gültig",
      inhalt: '{"halbjahr": "EF.2", "schienen": 13, "maxKursgroesse": 26}',
      formular: { ...standard, BlockungHalbjahr: "EF.2", BlockungSchienen: "13", BlockungMaxGroesse: "26" },
    },
    { name: "kein JSON", inhalt: '{"schienen": ', formular: standard },
    { name: "Wert außerhalb", inhalt: '{"schienen": 0}', formular: standard },
    { name: "unbekanntes Halbjahr", inhalt: '{"halbjahr": "Q3.1"}', formular: standard },
    { name: "zu groß", inhalt: `${" ".repeat(1 << 21)}{}`, formular: standard, zuGross: true },
    { name: "keine", inhalt: null, formular: standard },
  ];
  for (const fall of einstellungsfaelle) {
    await oeffnenMit(fall.inhalt);
    await setzen("BlockungZeit", 2);
    assert.deepEqual(await formular(), fall.formular, fall.name);
    const gezeigt = await meldungen();
    const cli = fall.inhalt === null || fall.zuGross ? null : programmMeldung(fall.inhalt);
    if (cli?.status === 2) {
      assert.deepEqual(gezeigt, [`Blockung.json: ${cli.meldung}`], fall.name);
      // A run refuses the file with the same words, and none starts.
      await page.click("#BlockungStartBut");
      await page.waitForSelector(".meldung p");
      assert.deepEqual(await meldungen(), [`Blockung.json: ${cli.meldung}`], fall.name);
      assert.equal(await page.evaluate(() => window.kurslotseBlockung.laeuft()), false);
    } else if (fall.zuGross) {
      assert.deepEqual(gezeigt, ["Blockung.json: Die Datei ist zu groß (mehr als 1048576 Bytes)."], fall.name);
    } else {
      assert.deepEqual(gezeigt, [], fall.name);
    }
    if (fall.name === "gültig") {
      // The run holds the file's settings, as the program reading the same file.
      const lauf = JSON.parse((await blocken()).aus);
      const programmJson = JSON.parse(cli.aus);
      for (const k of ["halbjahr", "schienen", "maxKursgroesse"]) assert.equal(lauf[k], programmJson[k], k);
      assert.equal(lauf.halbjahr, "EF.2");
    }
  }

  assert.deepEqual(fehler, [], "keine Fehler in der Konsole");
  assert.deepEqual(fremd, [], "keine Anfragen an andere Server");
  erfolg = true;
  console.log("Blockung im Browser: in Ordnung.");
} finally {
  await browser.close();
  server.close();
  rmSync(profil, { recursive: true, force: true });
  if (erfolg) rmSync(tmp, { recursive: true, force: true });
  else console.error(`Testdaten bleiben in ${tmp}`);
}
