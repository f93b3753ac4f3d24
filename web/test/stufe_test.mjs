// Teacher mode and the year-group evaluation of the web page in headless
// chromium, against the desktop's logic and kurslotse-stufe of the normal
// build on the same year group:
// - the folder is handed to the page through the File System Access API (a
//   directory of the origin-private file system in place of the native
//   folder dialog, which a test cannot click);
// - caption, the student chooser's list and stepping through the students as
//   on the desktop started there;
// - the evaluation's figures equal `kurslotse-stufe --json`, the CSV download
//   equals `--csv-bom` byte for byte, the ZIP holds one readable sheet per valid path;
// - the scan panel names the teacher's folder (or the downloads), not the
//   copy in memory; a scan without automatic save and a "Fehlscan" leave no
//   file and no chooser entry; the scanner's layout chosen is kept in the
//   browser and reads a sheet typed under the other layout as "Fehlscan";
// - two scans typed into the scan field leave the folder exactly as the
//   desktop's scan saves leave it (one new file, one replaced, nothing else);
// - a scan whose file the teacher's folder refuses leaves no chooser entry
//   and says so;
// - without that API, read-only through the directory input: the scanned file
//   is offered as a download with the desktop's bytes; a cancelled save
//   dialog leaves no chooser entry;
// - a large folder and the ZIP of sheets show a progress bar with the count;
// - two files whose names differ only in their Unicode form stay two, as for
//   the program;
// - files too large (just over 1 MiB, a sparse 2 GiB) or unreadable are named
//   in one message and left out, the rest of the year group opens;
// - no console error, no request outside the page's origin.
// Usage: node web/test/stufe_test.mjs <site dir> <normal build dir>
import assert from "node:assert/strict";
import { execFileSync, spawnSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, truncateSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import { unzipSync } from "fflate";
import { Dienen } from "../dienen.mjs";
import { Beobachten, BrowserStarten, DatumText, JahrgangAnlegen } from "./gemeinsam.mjs";

const [site, build] = process.argv.slice(2).map((p) => p && resolve(p));
if (!site || !build) {
  console.error("Aufruf: node web/test/stufe_test.mjs <Seitenverzeichnis> <Build-Verzeichnis>");
  process.exit(2);
}

const tmp = mkdtempSync(join(tmpdir(), "kl-stufe-web-"));
const datum = DatumText(new Date());
const programm = join(build, "src/stufe/kurslotse-stufe");

JahrgangAnlegen(build, tmp, datum, "inherit");
const erwartet = JSON.parse(readFileSync(join(tmp, "erwartet.json"), "utf8"));
function Ordner(d) {
  const m = {};
  for (const n of readdirSync(d).sort()) m[n] = readFileSync(join(d, n));
  return m;
}
const vorher = Ordner(join(tmp, "stufe/EF"));
const nachDesktop = Ordner(join(tmp, "desktop/EF"));

function Stufe(...args) {
  const r = spawnSync(programm, [...args, "--datum", datum, join(tmp, "stufe")], { maxBuffer: 1 << 26 });
  assert.ok(r.status === 0 || r.status === 1, `kurslotse-stufe ${args.join(" ")}: ${r.status} ${r.stderr}`);
  return r.stdout;
}
const cliJson = JSON.parse(Stufe("--json").toString("utf8"));
// The download carries the byte-order mark for spreadsheets, as "--csv-bom" writes it.
const cliCsv = Stufe("--csv-bom");
const cliText = Stufe().toString("utf8").split("\n");

// The text of a control, as the teacher reads it.
const Text = (seite, id) => seite.$eval(`#${id}`, (e) => e.textContent);
// The scanner types into the scan field, one character at a time.
async function Tippen(seite, zeichen) {
  await seite.focus("#ScanEdit");
  for (const z of zeichen) await seite.keyboard.sendCharacter(z);
}

const server = await Dienen(site, 0);
const ursprung = `http://127.0.0.1:${server.address().port}`;
const browser = await BrowserStarten(join(tmp, "profil"));
const fehler = [];
const fremd = [];
let erfolg = false;
try {
  const page = await browser.newPage();
  Beobachten(page, ursprung, { konsole: fehler, fremd });
  await page.goto(`${ursprung}/?lehrer`);
  await page.waitForSelector("body.bereit", { timeout: 30000 });

  // The year group in the origin-private file system; the folder dialog hands it over.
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
    // Downloads and save dialogs end up here.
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
  }, Object.entries(vorher).map(([n, b]) => [n, Array.from(b)]));

  const efInhalt = () =>
    page.evaluate(async () => {
      const ef = await (await (await navigator.storage.getDirectory()).getDirectoryHandle("Stufe 2028")).getDirectoryHandle("EF");
      const m = {};
      for await (const [n, h] of ef.entries()) m[n] = Array.from(new Uint8Array(await (await h.getFile()).arrayBuffer()));
      return m;
    });
  const gespeichert = async (name) => {
    await page.waitForFunction((n) => window.gespeichert.some((g) => g.name === n), { timeout: 60000 }, name);
    const g = await page.evaluate((n) => window.gespeichert.find((x) => x.name === n), name);
    return Buffer.from(g.bytes);
  };

  // Long work shows its count: every text the progress line took.
  await page.evaluate(() => {
    window.fortschritte = [];
    const t = document.querySelector("#StufeFortschrittText");
    new MutationObserver(() => window.fortschritte.push(t.textContent)).observe(t, {
      childList: true,
      characterData: true,
      subtree: true,
    });
  });
  const fortschritte = () => page.evaluate(() => window.fortschritte.splice(0));
  const fortschrittVerborgen = () => page.$eval("#StufeFortschritt", (e) => e.hidden);

  // Opening the year group: teacher mode, caption and chooser as on the desktop.
  assert.ok(await page.$eval("#StufeOeffnenBut", (e) => !e.hidden && e.offsetParent !== null), "Knopf sichtbar");
  // The caption reads the same in student mode: the end of the opening is the enabled evaluation.
  await page.click("#StufeOeffnenBut");
  await page.waitForFunction(() => !document.querySelector("#StufenauswertungBut").disabled, { timeout: 20000 });
  const gelesen = Object.keys(vorher).length;
  const beimOeffnen = await fortschritte();
  assert.ok(beimOeffnen.includes(`Dateien gelesen: 1 von ${gelesen}`), beimOeffnen.join(" | "));
  assert.ok(beimOeffnen.includes(`Dateien gelesen: ${gelesen} von ${gelesen}`), beimOeffnen.join(" | "));
  await page.waitForFunction(() => document.querySelector("#StufeFortschritt").hidden);
  assert.equal(await page.title(), erwartet.titel, "Fenstertitel");
  assert.equal(await page.$eval("#ScanBut", (e) => e.hidden), false, "Scan im Lehrermodus sichtbar");
  await page.click("#Button3");
  await page.waitForFunction(() => {
    const r = document.querySelector('[data-fenster="TForm5"]');
    return r && !r.hidden;
  });
  const auswahl = await page.$$eval("#SchuelerCombo option", (o) => o.map((x) => x.textContent));
  assert.deepEqual(auswahl, erwartet.auswahl, "Schülerauswahl");
  await page.click("#SchliessenBut");
  // Stepping through the students: the version label as on the desktop.
  for (const schritt of erwartet.schritte) {
    await page.click(`#${schritt.knopf}`);
    assert.equal(await page.$eval("#VersionsLab", (e) => e.textContent), schritt.VersionsLab, schritt.knopf);
  }

  // The evaluation: the page's figures are the program's.
  await page.click("#StufenauswertungBut");
  await page.waitForSelector("#StufeSchuelerTabelle");
  const seiteJson = await page.evaluate(() => window.kurslotseLehrer.letzteAuswertung.json);
  const ohneVerzeichnis = (j) => ({ ...j, Verzeichnis: undefined });
  assert.deepEqual(ohneVerzeichnis(seiteJson), ohneVerzeichnis(cliJson), "Auswertung gleich --json");
  // The lines the program prints for the same figures, as it prints them.
  const zeile = (anfang) => {
    const z = cliText.find((t) => t.startsWith(anfang));
    assert.ok(z, `${anfang} fehlt im Textbericht`);
    return z;
  };
  const stufeKopf = await page.$eval("#StufeKopf", (e) => e.textContent);
  for (const z of [zeile("Schülerliste: "), zeile("Dateien: ")]) assert.ok(stufeKopf.includes(z), `${z} fehlt in: ${stufeKopf}`);
  // The report's name and date as the program's first line has them ("Stufenauswertung EF, Stand …").
  const [berichtsname, stand] = cliText[0].split(", ");
  assert.ok(stand?.startsWith("Stand "), `Datum im Textbericht: ${cliText[0]}`);
  assert.ok(stufeKopf.startsWith(`${stand} · `), `${stand} fehlt vorn in: ${stufeKopf}`);
  const fenstertitel = await page.$eval("#StufenauswertungTitel", (e) => e.textContent);
  assert.ok(berichtsname.startsWith(`${fenstertitel} `), `Fenstertitel ${fenstertitel} gegen ${berichtsname}`);
  assert.equal(await page.$eval("#StufeZusatzkursAnzahl", (e) => e.textContent), zeile("Schüler mit 0 / 1 / 2 Zusatzkursen: "));
  // The statistics' headings of the text report head the page's tables (the
  // course demand per half-year is a chart and a table of the page's own).
  const textTitel = cliText
    .slice(cliText.indexOf("Statistik"))
    .filter((z) => /^\S.*:$/.test(z))
    .map((z) => z.slice(0, -1))
    .filter((t) => t !== "Belegung je Halbjahr");
  assert.ok(textTitel.length >= 9, textTitel.join(" | "));
  const seitenTitel = await page.$$eval("#StufenauswertungInhalt h4", (l) => l.map((h) => h.textContent));
  for (const t of textTitel) assert.ok(seitenTitel.includes(t), `Überschrift ${t} fehlt: ${seitenTitel.join(" | ")}`);
  const kopf = await page.$$eval("#StufeSchuelerTabelle thead th", (th) => th.map((h) => h.textContent));
  const zeilen = await page.$$eval("#StufeSchuelerTabelle tbody tr", (tr) =>
    tr.map((r) => Array.from(r.cells).map((c) => c.textContent)),
  );
  const spalte = (titel) => {
    const i = kopf.indexOf(titel);
    assert.ok(i >= 0, `Spalte ${titel}`);
    return i;
  };
  assert.equal(zeilen.length, cliJson.Schueler.length);
  cliJson.Schueler.forEach((s, i) => {
    assert.equal(zeilen[i][spalte("Datei")], s.Datei);
    assert.equal(zeilen[i][spalte("gültig")], s.gueltig ? "ja" : "nein");
    // A damaged file is named with its reason; the others are evaluated all the same.
    assert.equal(zeilen[i][spalte("nicht lesbar, weil")], s.geladen ? "" : s.Fehler, `Grund für ${s.Datei}`);
    if (s.geladen) assert.equal(zeilen[i][spalte("Kennung")], s.KennungTyp + s.KennungAbwahl);
    // The repair proposal of the year-group tool for an invalid path.
    if (s.geladen && s.Wahlhilfe.Vorschlag) assert.equal(zeilen[i][spalte("Vorschlag")], s.Wahlhilfe.Vorschlag);
    if (s.gueltig) assert.equal(zeilen[i][spalte("Vorschlag")], "");
  });
  const belegung = await page.$$eval("#StufeBelegungTabelle tbody tr", (tr) =>
    tr.map((r) => Array.from(r.cells).map((c) => c.textContent)),
  );
  assert.deepEqual(
    belegung,
    cliJson.Statistik.Belegung.map((b) => [b.Fach, ...Object.values(b.Halbjahre).map(String)]),
  );
  for (const p of cliJson.Statistik.LKPaare) {
    const n = await page.$eval(
      `#StufeLKMatrix rect[data-lka="${p.LKA}"][data-lkb="${p.LKB}"]`,
      (r) => r.getAttribute("data-anzahl"),
    );
    assert.equal(n, String(p.Anzahl), `LK-Paar ${p.LKA}/${p.LKB}`);
  }
  // Sorting by the file name, descending on the second click.
  await page.click("#StufeSchuelerTabelle th:nth-child(1) button");
  await page.click("#StufeSchuelerTabelle th:nth-child(1) button");
  const absteigend = await page.$$eval("#StufeSchuelerTabelle tbody tr td:first-child", (t) => t.map((x) => x.textContent));
  const sortiert = [...absteigend].sort((a, b) => new Intl.Collator("de", { numeric: true, sensitivity: "base" }).compare(b, a));
  assert.deepEqual(absteigend, sortiert);

  // CSV: the program's bytes.
  await page.click("#StufeCsvBut");
  assert.ok((await gespeichert("Stufenauswertung EF.csv")).equals(cliCsv), "CSV gleich --csv-bom");

  // ZIP: one sheet per valid path, named as the program names its PDF files, barcode readable.
  await page.click("#StufePdfZipBut");
  const zip = unzipSync(new Uint8Array(await gespeichert("Wahlzettel EF.zip")));
  const gueltige = cliJson.Schueler.filter((s) => s.gueltig).map((s) => s.Datei.replace(/\.abi$/i, ".pdf"));
  assert.deepEqual(Object.keys(zip).sort(), gueltige.sort());
  // The sheets are counted one by one up to all of them, then the bar goes.
  const beimZip = await fortschritte();
  for (const n of [1, gueltige.length]) {
    assert.ok(beimZip.includes(`Wahlzettel: ${n} von ${gueltige.length}`), beimZip.join(" | "));
  }
  await page.waitForFunction(() => document.querySelector("#StufeFortschritt").hidden);
  assert.ok(await fortschrittVerborgen());
  // The desktop's sheets of the same year group, for the barcodes.
  const desktopPdf = join(tmp, "desktop-pdf");
  spawnSync(programm, ["--wahlzettel", desktopPdf, "--datum", datum, join(tmp, "stufe")]);
  const barcode = (pdf) => {
    execFileSync("pdftoppm", ["-r", "300", "-png", "-singlefile", pdf, join(tmp, "zettel")]);
    // Raw data without the line end; the code may begin with a blank.
    return execFileSync("zbarimg", ["--quiet", "--raw", join(tmp, "zettel.png")]).toString().replace(/\n$/, "");
  };
  for (const [name, pdf] of Object.entries(zip)) {
    assert.equal(Buffer.from(pdf.subarray(0, 5)).toString(), "%PDF-", name);
    const datei = join(tmp, name);
    writeFileSync(datei, pdf);
    const gelesen = barcode(datei);
    assert.equal(gelesen.length, 27, `Barcode von ${name}`);
    assert.equal(gelesen, barcode(join(desktopPdf, name)), `Barcode von ${name} wie auf dem Desktop`);
  }

  // Two scans: the folder ends as the desktop's scan saves leave it.
  assert.deepEqual(Object.keys(await efInhalt()).sort(), Object.keys(vorher));
  // The evaluation's window lies over the main window; the teacher closes it first.
  await page.click("#Stufenauswertung .schliessen");
  await page.click("#ScanBut");
  // The panel names the folder the files go to as the teacher chose it, not the copy in the page's memory.
  assert.equal(await Text(page, "ScanVerzeichnisLab"), "Scanverzeichnis: Stufe 2028/EF");
  const geschrieben = () => page.evaluate(() => window.kurslotseLehrer.zuletztGeschrieben.length);
  // Each scan's effect is in the panel once the event is through; a moment
  // more lets a (wrong) write into the folder show up before it is checked.
  const ruhe = () => new Promise((r) => setTimeout(r, 300));
  // Automatic save off: the scanned planning is shown, but no file and no
  // chooser entry appears (an entry would name a file that is not there).
  const zahlVorher = await Text(page, "ScanSchuelerLab");
  await page.click("#SpeichernCheckBox input");
  await Tippen(page, erwartet.scans[0].zeichen);
  await page.waitForFunction(() => document.querySelector("#ScanLab").textContent.startsWith("Letzter Scan: "));
  await ruhe();
  assert.equal(await Text(page, "ScanSchuelerLab"), zahlVorher, "kein Eintrag ohne gespeicherte Datei");
  assert.equal(await geschrieben(), 0, "nichts gespeichert");
  await page.click("#SpeichernCheckBox input");
  assert.equal(await page.$eval("#SpeichernCheckBox input", (e) => e.checked), true);
  // A scan that is no sheet: "Fehlscan" in red, nothing saved.
  await Tippen(page, "abcdefghijklmnopqrstuvwxyz!");
  await page.waitForFunction(() => document.querySelector("#ScanLab").textContent.startsWith("Fehlscan ! abcdefgh"));
  await ruhe();
  assert.equal(await geschrieben(), 0, "Fehlscan nicht gespeichert");
  for (const scan of erwartet.scans) {
    await Tippen(page, scan.zeichen);
    await page.waitForFunction(
      (n, laenge) => window.kurslotseLehrer.zuletztGeschrieben.includes(n),
      { timeout: 20000 },
      scan.datei,
    );
  }
  const nachher = await efInhalt();
  assert.deepEqual(Object.keys(nachher).sort(), Object.keys(nachDesktop));
  for (const [n, b] of Object.entries(nachDesktop)) assert.ok(Buffer.from(nachher[n]).equals(b), `Datei ${n}`);
  assert.equal(await Text(page, "ScanSchuelerLab"), `Bisher gescannte Schüler der Stufe: ${erwartet.auswahl.length + 1}`);
  // A save the teacher's folder refuses (full, locked, gone): the message says
  // so, and the student does not stand in the chooser backed only by the
  // copy in the page's memory; the folder and the chooser stay as they were.
  const auswahlListe = async () => {
    await page.click("#Button3");
    await page.waitForFunction(() => !document.querySelector('[data-fenster="TForm5"]').hidden);
    const l = await page.$$eval("#SchuelerCombo option", (o) => o.map((x) => x.textContent));
    await page.click("#SchliessenBut");
    return l;
  };
  const auswahlVorher = await auswahlListe();
  const zahlNachScans = await Text(page, "ScanSchuelerLab");
  await page.evaluate(() => {
    window.echtesSchreiben = FileSystemFileHandle.prototype.createWritable;
    FileSystemFileHandle.prototype.createWritable = async function () {
      const echt = await window.echtesSchreiben.call(this);
      return {
        write: () => Promise.reject(new DOMException("Das Kontingent ist erschöpft.", "QuotaExceededError")),
        close: () => echt.close(),
        abort: () => echt.abort(),
      };
    };
  });
  await page.click("#ScanBut");
  await Tippen(page, erwartet.neu.zeichen);
  await page.waitForSelector(".meldung p", { timeout: 20000 });
  const meldung = await page.$eval(".meldung p", (e) => e.textContent);
  assert.match(meldung, /^Die Datei "Neuma_Ben\.abi" konnte nicht im Ordner Stufe 2028\/EF gespeichert werden: QuotaExceededError/);
  assert.ok(
    meldung.endsWith("Ben Neuma steht daher nicht in der Schülerauswahl. Bitte den Wahlzettel noch einmal scannen."),
    meldung,
  );
  await page.click(".meldung-ok");
  await page.evaluate(() => {
    FileSystemFileHandle.prototype.createWritable = window.echtesSchreiben;
  });
  assert.equal(await Text(page, "ScanSchuelerLab"), zahlNachScans, "kein Eintrag ohne Datei im Ordner");
  assert.deepEqual(await auswahlListe(), auswahlVorher, "die Schülerauswahl wie vor dem Scan");
  assert.deepEqual(Object.keys(await efInhalt()).sort(), Object.keys(nachDesktop), "der Ordner wie vor dem Scan");
  await page.click("#ScanBut");

  // The scanner's layout chosen by the teacher: kept in this browser under
  // the logic's own value, and a sheet typed under the school's layout is not
  // read under the other one (nothing saved).
  const belegungen = await page.$$eval("#ScanBelegungBox option", (o) => o.map((x) => x.textContent));
  assert.equal(belegungen.length, 3, belegungen.join(" | "));
  await page.select("#ScanBelegungBox select", belegungen[2]);
  assert.equal(await page.evaluate(() => localStorage.getItem("kurslotse.Scanbelegung")), "wie-tastatur");
  const vorherGeschrieben = await geschrieben();
  await Tippen(page, erwartet.scans[0].zeichen);
  await page.waitForFunction(() => document.querySelector("#ScanLab").textContent.startsWith("Fehlscan ! "));
  await ruhe();
  assert.equal(await geschrieben(), vorherGeschrieben, "unter der anderen Belegung nichts gespeichert");

  // Without the File System Access API (Firefox, Safari): the directory input,
  // read-only; a scan's file is offered as a download with the desktop's bytes.
  const nurLesen = await browser.newPage();
  Beobachten(nurLesen, ursprung, { konsole: fehler, fremd });
  await nurLesen.goto(`${ursprung}/?lehrer`);
  await nurLesen.waitForSelector("body.bereit", { timeout: 30000 });
  await nurLesen.evaluate(() => {
    window.showDirectoryPicker = undefined;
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
  });
  const [wahl] = await Promise.all([nurLesen.waitForFileChooser(), nurLesen.click("#StufeOeffnenBut")]);
  await wahl.accept([join(tmp, "stufe")]);
  await nurLesen.waitForFunction(() => !document.querySelector("#StufenauswertungBut").disabled, { timeout: 20000 });
  assert.equal(await nurLesen.title(), erwartet.titel, "Fenstertitel");
  assert.match(await nurLesen.$eval("#StufeOrdnerLab", (e) => e.textContent), /nur lesen/);
  await nurLesen.click("#ScanBut");
  // Read-only: the scans go to the downloads, and the panel says so.
  assert.equal(
    await Text(nurLesen, "ScanVerzeichnisLab"),
    "Scanverzeichnis: Downloads des Browsers („stufe/EF“ ist nur lesbar)",
  );
  // The layout chosen in the other tab is still chosen; "automatisch" again for the sheet typed as at school.
  const gewaehlteBelegung = () => nurLesen.$eval("#ScanBelegungBox select", (e) => e.selectedIndex);
  assert.equal(await gewaehlteBelegung(), 2, "Tastaturbelegung gemerkt");
  const automatisch = await nurLesen.$eval("#ScanBelegungBox option", (o) => o.textContent);
  await nurLesen.select("#ScanBelegungBox select", automatisch);
  assert.equal(await nurLesen.evaluate(() => localStorage.getItem("kurslotse.Scanbelegung")), "automatisch");
  const elif = erwartet.scans[0];
  await Tippen(nurLesen, elif.zeichen);
  await nurLesen.waitForFunction((n) => window.gespeichert.some((g) => g.name === n), { timeout: 20000 }, elif.datei);
  const geladen = await nurLesen.evaluate((n) => window.gespeichert.find((g) => g.name === n).bytes, elif.datei);
  assert.ok(Buffer.from(geladen).equals(nachDesktop[elif.datei]), "heruntergeladene Datei wie am Desktop");
  // The teacher cancels the browser's save dialog: nothing arrived, so the
  // student does not enter the chooser either.
  const zahlNachElif = await Text(nurLesen, "ScanSchuelerLab");
  await nurLesen.evaluate(() => {
    window.showSaveFilePicker = () => Promise.reject(new DOMException("abgebrochen", "AbortError"));
  });
  await Tippen(nurLesen, erwartet.neu.zeichen);
  await nurLesen.waitForSelector(".meldung p", { timeout: 20000 });
  assert.equal(
    await nurLesen.$eval(".meldung p", (e) => e.textContent),
    'Die Datei "Neuma_Ben.abi" wurde nicht heruntergeladen. Ben Neuma steht daher nicht in der Schülerauswahl. ' +
      "Bitte den Wahlzettel noch einmal scannen.",
  );
  await nurLesen.click(".meldung-ok");
  assert.equal(await Text(nurLesen, "ScanSchuelerLab"), zahlNachElif, "kein Eintrag ohne Download");
  assert.deepEqual(Ordner(join(tmp, "stufe/EF")), vorher, "der gewählte Ordner bleibt unverändert");

  // Two files whose names differ only in their Unicode form (composed and
  // decomposed "ü", as a Mac and a Windows PC may name them): the program
  // evaluates both, and so does the page.
  const formen = join(tmp, "formen");
  mkdirSync(join(formen, "EF"), { recursive: true });
  const eineDatei = Object.keys(vorher).find((n) => n.toLowerCase().endsWith(".abi"));
  for (const n of ["Mülle_Anna.abi".normalize("NFC"), "Mülle_Anna.abi".normalize("NFD")]) {
    writeFileSync(join(formen, "EF", n), vorher[eineDatei]);
  }
  assert.equal(readdirSync(join(formen, "EF")).length, 2, "zwei Namen im Dateisystem");
  const formenCli = JSON.parse(
    spawnSync(programm, ["--json", "--datum", datum, formen], { maxBuffer: 1 << 26 }).stdout.toString("utf8"),
  );
  assert.equal(formenCli.Schueler.length, 2, "kurslotse-stufe sieht beide");
  // This year group is opened on a phone: the views in the small-screen layout.
  const formenSeite = await browser.newPage();
  await formenSeite.setViewport({ width: 390, height: 844, deviceScaleFactor: 2, isMobile: true, hasTouch: true });
  Beobachten(formenSeite, ursprung, { konsole: fehler, fremd });
  await formenSeite.goto(`${ursprung}/?lehrer`);
  await formenSeite.waitForSelector("body.bereit", { timeout: 30000 });
  await formenSeite.evaluate(() => {
    window.showDirectoryPicker = undefined;
  });
  const [formenWahl] = await Promise.all([formenSeite.waitForFileChooser(), formenSeite.click("#StufeOeffnenBut")]);
  await formenWahl.accept([formen]);
  await formenSeite.waitForFunction(() => !document.querySelector("#StufenauswertungBut").disabled, { timeout: 20000 });
  await formenSeite.click("#StufenauswertungBut");
  await formenSeite.waitForSelector("#StufeSchuelerTabelle");
  const formenJson = await formenSeite.evaluate(() => window.kurslotseLehrer.letzteAuswertung.json);
  assert.equal(formenJson.Schueler.length, formenCli.Schueler.length, "die Seite sieht beide Dateien");
  assert.equal(await formenSeite.$$eval("#StufeSchuelerTabelle tbody tr", (z) => z.length), 2);
  // On the phone: nothing to pan sideways, every row a card inside the screen,
  // every button a finger's size, the text readable.
  assert.ok(await formenSeite.evaluate(() => document.body.classList.contains("klein")), "kleine Ansicht auf dem Telefon");
  const telefon = await formenSeite.evaluate(() => {
    const w = document.documentElement.clientWidth;
    const rahmen = document.getElementById("Stufenauswertung");
    const breit = [...rahmen.querySelectorAll("tr, .stufendiagramm, h3, h4, p")]
      .filter((e) => e.getClientRects().length > 0 && e.getBoundingClientRect().right > w + 0.5)
      .map((e) => `${e.tagName}#${e.id} ${Math.round(e.getBoundingClientRect().right)}`);
    const knoepfe = [...document.querySelectorAll("#Stufenauswertung button, #Lehrerleiste button")]
      .filter((e) => e.getClientRects().length > 0)
      .map((e) => ({ wer: e.id || e.textContent, r: e.getBoundingClientRect(), schrift: parseFloat(getComputedStyle(e).fontSize) }))
      .filter((k) => k.r.width < 44 || k.r.height < 44 || k.schrift < 16)
      .map((k) => `${k.wer} ${Math.round(k.r.width)}×${Math.round(k.r.height)} ${k.schrift}px`);
    const zelle = document.querySelector("#StufeSchuelerTabelle tbody td");
    return {
      quer: [document.documentElement.scrollWidth, w, rahmen.scrollWidth, rahmen.clientWidth],
      breit,
      knoepfe,
      zellSchrift: parseFloat(getComputedStyle(zelle).fontSize),
      spalte: getComputedStyle(zelle, "::before").content,
      oben: rahmen.getBoundingClientRect().top,
    };
  });
  assert.ok(telefon.quer[0] <= telefon.quer[1] && telefon.quer[2] <= telefon.quer[3], `quer rollen: ${telefon.quer}`);
  assert.deepEqual(telefon.breit, [], "breiter als der Bildschirm");
  assert.deepEqual(telefon.knoepfe, [], "Knöpfe unter 44 × 44 px oder 16 px");
  assert.ok(telefon.zellSchrift >= 16, `Tabellentext ${telefon.zellSchrift} px`);
  assert.match(telefon.spalte, /: /, "Zelle ohne ihre Spalte");
  assert.ok(telefon.oben >= -1 && telefon.oben < 100, `Auswertung nicht im Blick (oben bei ${telefon.oben} px)`);
  // Sorting still works by tap on the phone.
  await formenSeite.tap("#StufeSchuelerTabelle th:nth-child(1) button");
  assert.equal(await formenSeite.$eval("#StufeSchuelerTabelle th:nth-child(1)", (e) => e.getAttribute("aria-sort")), "ascending");

  // Files a year group should not hold: one just over the limit, a huge one
  // (sparse, 2 GiB), one the browser cannot read. Each is named in one German
  // message, none is read into memory, and the rest of the year group opens.
  const gross = join(tmp, "gross");
  mkdirSync(join(gross, "EF"), { recursive: true });
  const lesbar = cliJson.Schueler.find((s) => s.geladen).Datei;
  writeFileSync(join(gross, "EF", "Gut_Anna.abi"), vorher[lesbar]);
  writeFileSync(join(gross, "EF", "Gross_Gerd.abi"), Buffer.alloc((1 << 20) + 1, 7));
  writeFileSync(join(gross, "EF", "Riesig_Ralf.abi"), "");
  truncateSync(join(gross, "EF", "Riesig_Ralf.abi"), 2 ** 31);
  writeFileSync(join(gross, "EF", "Kaputt_Karl.abi"), vorher[eineDatei]);
  const grossSeite = await browser.newPage();
  Beobachten(grossSeite, ursprung, { konsole: fehler, fremd });
  await grossSeite.goto(`${ursprung}/?lehrer`);
  await grossSeite.waitForSelector("body.bereit", { timeout: 30000 });
  await grossSeite.evaluate(() => {
    window.showDirectoryPicker = undefined;
    // As a file on a share that went away or a locked file: the browser refuses its bytes.
    const lesen = File.prototype.arrayBuffer;
    File.prototype.arrayBuffer = function () {
      if (this.name === "Kaputt_Karl.abi") {
        return Promise.reject(new DOMException("A requested file or directory could not be read.", "NotReadableError"));
      }
      return lesen.call(this);
    };
  });
  const [grossWahl] = await Promise.all([grossSeite.waitForFileChooser(), grossSeite.click("#StufeOeffnenBut")]);
  await grossWahl.accept([gross]);
  await grossSeite.waitForFunction(() => !document.querySelector("#StufenauswertungBut").disabled, { timeout: 20000 });
  const grossMeldung = await grossSeite.$eval(".meldung p", (e) => e.textContent);
  const zeilenDerMeldung = grossMeldung.split("\n");
  assert.equal(zeilenDerMeldung.length, 3, grossMeldung);
  assert.ok(
    zeilenDerMeldung.includes(
      `Die Datei "Gross_Gerd.abi" wird nicht geladen: Sie ist mit ${(1 << 20) + 1} Bytes viel zu groß für eine Laufbahndatei (eine Laufbahn umfasst 920 Bytes).`,
    ),
    grossMeldung,
  );
  assert.ok(zeilenDerMeldung.some((z) => z.startsWith(`Die Datei "Riesig_Ralf.abi" wird nicht geladen: Sie ist mit ${2 ** 31} Bytes`)), grossMeldung);
  assert.ok(
    zeilenDerMeldung.some((z) => z.startsWith('Die Datei "Kaputt_Karl.abi" kann nicht gelesen werden: NotReadableError')),
    grossMeldung,
  );
  await grossSeite.click(".meldung-ok");
  await grossSeite.click("#StufenauswertungBut");
  await grossSeite.waitForSelector("#StufeSchuelerTabelle");
  const grossJson = await grossSeite.evaluate(() => window.kurslotseLehrer.letzteAuswertung.json);
  assert.deepEqual(grossJson.Schueler.map((s) => s.Datei), ["Gut_Anna.abi"], "die übrigen Dateien der Stufe");
  assert.equal(grossJson.Schueler[0].geladen, true);

  assert.deepEqual(fehler, [], "keine Fehler in der Konsole");
  assert.deepEqual(fremd, [], "keine Anfrage außerhalb der Seite");
  erfolg = true;
  console.log("Lehrermodus im Browser: alle Prüfungen bestanden.");
} finally {
  await browser.close();
  server.close();
  if (erfolg) rmSync(tmp, { recursive: true, force: true });
  else console.error(`Testdaten bleiben in ${tmp}`);
}
