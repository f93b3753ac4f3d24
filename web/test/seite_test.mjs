// The web page in a real browser (Debian's chromium, headless, driven by
// puppeteer-core), compared with the desktop logic of the normal build:
// a whole planning played through the page's elements, the check report,
// hours and identifier against kurslotse-stufe, open and save through the
// file chooser, the download and a save dialog (bytes equal), damaged files
// and values out of range as the desktop takes them, the sheet as PDF with
// its fonts embedded and its barcode read back by zbarimg, marks entered by
// clicks on the drawn table and the point buttons and evaluated with the
// saved bytes and the drawings equal to the desktop's. Every request is
// logged; one outside the page's origin, a console error or a page error
// fails the run.
// Usage: node seite_test.mjs <site dir> <native build dir>
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import {
  copyFileSync,
  mkdtempSync,
  readFileSync,
  readdirSync,
  rmSync,
  statSync,
  truncateSync,
  writeFileSync,
} from "node:fs";
import { tmpdir } from "node:os";
import { basename, join, resolve } from "node:path";
import { Dienen } from "../dienen.mjs";
import {
  Beobachten,
  BrowserStarten,
  CHROMIUM,
  DatumText,
  Faelle,
  Planung,
  REPO,
  Spielen,
  Vorhanden,
} from "./gemeinsam.mjs";

const [siteArg, buildArg] = process.argv.slice(2);
if (!siteArg || !buildArg) {
  console.error("Aufruf: node seite_test.mjs <Seitenverzeichnis> <Build-Verzeichnis>");
  process.exit(2);
}
const site = resolve(siteArg);
const build = resolve(buildArg);
const STUFE = join(build, "src/stufe/kurslotse-stufe");
const REFERENZ = join(build, "tests/web/kurslotse-referenz");
Vorhanden([join(site, "index.html"), STUFE, REFERENZ, CHROMIUM]);

const { fehler, Fall } = Faelle();

const arbeit = mkdtempSync(join(tmpdir(), "kurslotse-web-"));
const server = await Dienen(site, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await BrowserStarten(join(arbeit, "profil"));

const anfragen = [];
const fremd = [];
const konsole = [];

async function NeueSeite() {
  const page = await browser.newPage();
  await page.setViewport({ width: 1280, height: 800 });
  // As a browser without the File System Access API: saving is a download.
  await page.evaluateOnNewDocument(() => {
    delete window.showSaveFilePicker;
  });
  Beobachten(page, origin, { konsole, fremd, anfragen });
  const dialoge = [];
  page.on("dialog", (d) => {
    dialoge.push(d.type());
    void d.accept();
  });
  const ablage = mkdtempSync(join(arbeit, "download-"));
  const cdp = await browser.target().createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: ablage, eventsEnabled: true });
  await page.goto(origin + "/", { waitUntil: "load" });
  await page.waitForSelector("body.bereit", { timeout: 30000 });
  return { page, ablage, dialoge };
}

async function Heruntergeladen(ablage, vorher = new Set()) {
  // Chromium may show the file under its final name before the bytes are in:
  // a download counts once it is non-empty and its size held for one poll.
  let groesse = -1;
  for (let i = 0; i < 200; ++i) {
    const neu = readdirSync(ablage).filter((d) => !vorher.has(d) && !d.endsWith(".crdownload"));
    if (neu.length > 0) {
      const jetzt = statSync(join(ablage, neu[0])).size;
      if (jetzt > 0 && jetzt === groesse) return join(ablage, neu[0]);
      groesse = jetzt;
    }
    await new Promise((r) => setTimeout(r, 50));
  }
  throw new Error(`kein Download (${[...readdirSync(ablage)].join(", ")})`);
}

// Steps of a whole planning: an item chosen by its text, a box ticked, a button pressed.
const T = (steuer, text) => ({ art: "T", steuer, text });
const I = (steuer, index) => ({ art: "I", steuer, index });
const H = (steuer) => ({ art: "H", steuer });
const PLANUNG = Planung();

const Text = (page, id) => page.$eval(`#${id}`, (e) => ("value" in e && e.tagName !== "BUTTON" ? e.value : e.textContent));
const Sichtbar = (page, fenster) => page.$eval(`section[data-fenster="${fenster}"]`, (e) => !e.hidden);
const Heute = () => DatumText(new Date());

function Stufe(datei) {
  const ordner = mkdtempSync(join(arbeit, "stufe-"));
  writeFileSync(join(ordner, "a.abi"), readFileSync(datei));
  let aus;
  try {
    aus = execFileSync(STUFE, ["--json", "--datum", Heute(), ordner], { encoding: "utf8" });
  } catch (e) {
    aus = e.stdout; // exit code 1 for an invalid course path; the JSON is complete
  }
  const j = JSON.parse(aus);
  return j.Schueler?.[0] ?? j.schueler?.[0] ?? j.Dateien?.[0] ?? Object.values(j).find(Array.isArray)?.[0];
}

function Referenz(dateien) {
  return JSON.parse(execFileSync(REFERENZ, [Heute(), ...dateien], { encoding: "utf8", maxBuffer: 1 << 28 }));
}

function Barcode(pdf) {
  const png = join(arbeit, `seite-${Date.now()}`);
  execFileSync("pdftoppm", ["-r", "300", "-png", "-singlefile", pdf, png]);
  return execFileSync("zbarimg", ["--quiet", "--raw", `${png}.png`], { encoding: "utf8" }).trim();
}

const Hex = (b) => Buffer.from(b).toString("hex");

let gespeichert = null; // the planning saved by the page

await Fall("Planung über die Seite: Prüfbericht, Stunden und Kennung wie am Desktop", async () => {
  const { page, ablage } = await NeueSeite();
  for (const id of ["WahlNW1", "AbiFaecherPruefen", "Button3", "Button5", "Textfeld", "OKBut", "EingabeStartBut"]) {
    assert.ok(await page.$(`#${id}`), `Element #${id} fehlt`);
  }
  await Spielen(page, PLANUNG);
  await page.click("#AbiFaecherPruefen");
  assert.ok(await Sichtbar(page, "TForm2"), "Prüffenster nicht sichtbar");
  const bericht = (await Text(page, "Textfeld")).split("\n").filter((z) => z !== "");
  // Long lines wrap at the field's edge: nothing hides to the right.
  const umbruch = await page.$eval("#Textfeld", (e) => {
    const t = e.tagName === "TEXTAREA" ? e : e.querySelector("textarea");
    return { wrap: t.wrap, passt: t.scrollWidth <= t.clientWidth };
  });
  assert.deepEqual(umbruch, { wrap: "soft", passt: true });
  const kennung = await Text(page, "KennungsLab");
  const stunden = [await Text(page, "StundenzahlLabelEF"), await Text(page, "StundenzahlLabelQ1"), await Text(page, "StundenzahlLabelQ2")];
  await page.click("#OKButton");
  assert.ok(!(await Sichtbar(page, "TForm2")), "Prüffenster bleibt nach OK offen");

  await page.click("#Button5");
  gespeichert = await Heruntergeladen(ablage);
  const d = Stufe(gespeichert);
  assert.ok(d, "kurslotse-stufe lieferte keinen Eintrag");
  // A valid course path: no rule message, and the report's hours are the desktop's.
  assert.equal(d.gueltig, true, `Desktop: ${d.meldungen.join(" | ")}`);
  const z = (x) => String(x).replace(".", ",");
  assert.ok(bericht.includes("Die Wahl ist nach den Berechnungen des Computers so möglich. Diese Angaben werden"), bericht.join("\n"));
  assert.ok(
    bericht.includes(`JgSt EF: ${z(d.StdEF)} Stunden   JgSt Q1: ${z(d.StdQ1)} Stunden   JgSt Q2: ${z(d.StdQ2)} Stunden`),
    bericht.join("\n"),
  );
  const s = d.Std60;
  assert.deepEqual(stunden, [
    `${s[0]} / ${s[1]} Stunden (60\u00B4)`,
    `${s[2]} / ${s[3]} Stunden (60\u00B4)`,
    `${s[4]} / ${s[5]} Stunden (60\u00B4)`,
  ]);
  assert.ok(kennung.startsWith(d.KennungTyp), `Kennung "${kennung}" passt nicht zu ${d.KennungTyp}`);
  assert.equal(kennung, "B11(PK+WF,VKQ2,0 ZK, Abwahl 1 Kurse) 3-1,5 = 1,5 St.");
  assert.equal(readFileSync(gespeichert).length, 920);
  await page.close();
});

// A second whole planning: science focus, sport partly replaced through the
// substitute panel, one box set by typing its text. The check window shows
// every message the desktop gives for the saved file, with its hours.
const ERSATZ = [
  T("Schwerpunkt", "Naturwissenschaftlicher Schwerpunkt"),
  T("WahlFS1", "Englisch (ab 5)"),
  T("WahlNW1", "Physik"),
  T("WahlNW2", "Chemie"),
  T("WahlGW", "Geschichte"),
  T("WahlEt", "kath. Religion"),
  T("WahlKM", "Kunst"),
  T("PKEntBox", "Projektkurs"),
  T("WahlPK", "Schülerfirma"),
  T("WahlWa1", "Biologie"),
  T("WahlVK10", "VK Deutsch"),
  T("VK12JNBox", "ja"),
  T("WahlVK30", "VK Mathem."),
  T("AbiMa", "LK A"),
  T("AbiNW1", "LK B"),
  T("AbiFS1", "3. Abifach, schriftlich"),
  T("AbiGW", "4. Abifach, mündlich"),
  H("NW2BoxSchriftl"),
  H("GWBoxSchriftl"),
];
await Fall("Zweite Planung mit Ersatzfach für Sport: Prüfbericht, Stunden, Kennung und Datei wie am Desktop", async () => {
  const { page, ablage } = await NeueSeite();
  await Spielen(page, ERSATZ);
  // The second elective's box takes an item's text pasted into it, as on the desktop.
  await page.$eval("#WahlWa2 input", (e) => {
    e.focus();
    e.value = "Informatik";
    e.dispatchEvent(new Event("input", { bubbles: true }));
  });
  assert.equal(await page.$eval("#WahlWa2 input", (e) => e.value), "Informatik");
  assert.equal(await page.$eval("#WahlWa2 select", (e) => e.value), "Informatik");
  // The substitute panel: Erdkunde from EF.2 to Q1.2; the sport cells show it.
  assert.equal(await page.$eval("#ErsatzfachPanel", (e) => e.hidden), true);
  await page.click("#ErsatzfachBut");
  assert.equal(await page.$eval("#ErsatzfachPanel", (e) => e.hidden), false, "Ersatzfach-Tafel");
  await Spielen(page, [T("WahlErsatzfach", "Erdkunde"), T("ErsatzFachStartBox", "EF.2"), T("ErsatzFachEndeBox", "Q1.2")]);
  await page.click("#ErsatzfachWaehlen");
  assert.equal(await page.$eval("#ErsatzfachPanel", (e) => e.hidden), true);
  const sport = [];
  for (const id of ["SP1", "Sp1a", "Sp2", "SP2a", "Sp3", "Sp3a"]) {
    sport.push((await page.$eval(`#${id}`, (e) => e.hidden)) ? "-" : await Text(page, id));
  }
  assert.deepEqual(sport, ["Sport", "Erdkunde", "Erdkunde", "-", "Sport", "-"]);

  await page.click("#AbiFaecherPruefen");
  const bericht = await Text(page, "Textfeld");
  const kennung = await Text(page, "KennungsLab");
  await page.click("#OKButton");
  await page.click("#Button5");
  const datei = await Heruntergeladen(ablage);
  const bytes = readFileSync(datei);
  assert.deepEqual([bytes[65], bytes.readInt32LE(376), bytes.readInt32LE(380)], [1, 2, 4], "Ersatzfach in der Datei");
  const d = Stufe(datei);
  assert.equal(d.gueltig, true, `Desktop: ${d.meldungen.join(" | ")}`);
  assert.ok(bericht.includes("Die Wahl ist nach den Berechnungen des Computers so möglich."), bericht);
  for (const m of d.meldungen) assert.ok(bericht.includes(m), `Meldung des Desktops fehlt im Prüfbericht: ${m}\n${bericht}`);
  const z = (x) => String(x).replace(".", ",");
  assert.ok(bericht.includes(`JgSt EF: ${z(d.StdEF)} Stunden   JgSt Q1: ${z(d.StdQ1)} Stunden   JgSt Q2: ${z(d.StdQ2)} Stunden`), bericht);
  assert.ok(kennung.startsWith(d.KennungTyp), `Kennung "${kennung}" passt nicht zu ${d.KennungTyp}`);
  // The desktop reads the file back to the same record.
  assert.equal(Referenz([datei])[0].geladen, Hex(bytes));
  await page.close();
});

await Fall("Öffnen über die Dateiauswahl und wieder Speichern: gleiche Bytes, als Download und im Speichern-Dialog", async () => {
  assert.ok(gespeichert, "keine gespeicherte Datei aus dem ersten Fall");
  const { page, ablage } = await NeueSeite();
  const [wahl] = await Promise.all([page.waitForFileChooser(), page.click("#Button3")]);
  await wahl.accept([gespeichert]);
  await page.waitForFunction(() => document.querySelector("#KennungsLab")?.textContent?.startsWith("B11"));
  await page.click("#Button5");
  const wieder = await Heruntergeladen(ablage);
  // A planning without names gets no name from the desktop; the download needs one.
  assert.equal(basename(wieder), "Laufbahn.abi");
  assert.equal(Hex(readFileSync(wieder)), Hex(readFileSync(gespeichert)));

  // A damaged file: the desktop's message, nothing changed.
  const kaputt = join(arbeit, "kaputt.abi");
  writeFileSync(kaputt, Buffer.alloc(100, 7));
  const vorher = await Text(page, "KennungsLab");
  const [wahl2] = await Promise.all([page.waitForFileChooser(), page.click("#Button3")]);
  await wahl2.accept([kaputt]);
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await Text(page, "KennungsLab"), vorher);

  // A browser with a real save dialog gets the same name and the same bytes.
  await page.evaluate(() => {
    window.gesichert = [];
    window.showSaveFilePicker = async (o) => ({
      createWritable: async () => {
        const teile = [];
        return {
          write: async (b) => void teile.push(b),
          close: async () => {
            const b = new Uint8Array(await new Blob(teile).arrayBuffer());
            window.gesichert.push({ name: o.suggestedName, bytes: Array.from(b) });
          },
        };
      },
    });
  });
  await page.select("#WahlKM select", "Kunst");
  await page.click("#Button5");
  await page.waitForFunction(() => window.gesichert.length > 0);
  const [dialog] = await page.evaluate(() => window.gesichert);
  assert.equal(dialog.name, "Laufbahn.abi");
  assert.equal(Hex(dialog.bytes), Hex(await page.evaluate(() => Array.from(window.kurslotse.k.satz()))));
  assert.notEqual(Hex(dialog.bytes), Hex(readFileSync(gespeichert)), "die Änderung ist gespeichert");
  assert.equal(await page.evaluate(() => window.kurslotse.k.geaendert()), false, "gespeichert heißt unverändert");
  await page.close();
});

// A file far too large for a planning is refused before the browser reads it
// (one just over the limit, and a sparse 2 GiB one), a file the browser cannot
// read is named with the reason; neither touches the planning, no exception
// escapes, and the next file opens.
await Fall("Zu große und unlesbare Dateien beim Öffnen: benannt, abgewiesen, die nächste öffnet", async () => {
  assert.ok(gespeichert, "keine gespeicherte Datei aus dem ersten Fall");
  const { page } = await NeueSeite();
  const knapp = join(arbeit, "Gross_Gerd.abi");
  writeFileSync(knapp, Buffer.alloc((1 << 20) + 1, 7));
  const riesig = join(arbeit, "Riesig_Ralf.abi");
  writeFileSync(riesig, "");
  truncateSync(riesig, 2 ** 31);
  const unlesbar = join(arbeit, "Kaputt_Karl.abi");
  copyFileSync(gespeichert, unlesbar);
  await page.evaluate(() => {
    // As a file on a share that went away: the browser refuses its bytes.
    const lesen = File.prototype.arrayBuffer;
    File.prototype.arrayBuffer = function () {
      if (this.name === "Kaputt_Karl.abi") {
        return Promise.reject(new DOMException("A requested file or directory could not be read.", "NotReadableError"));
      }
      return lesen.call(this);
    };
  });
  const vorher = await Text(page, "KennungsLab");
  const satz = Hex(await page.evaluate(() => Array.from(window.kurslotse.k.satz())));
  for (const [datei, meldung] of [
    [knapp, `Die Datei "Gross_Gerd.abi" wird nicht geladen: Sie ist mit ${(1 << 20) + 1} Bytes viel zu groß für eine Laufbahndatei (eine Laufbahn umfasst 920 Bytes).`],
    [riesig, `Die Datei "Riesig_Ralf.abi" wird nicht geladen: Sie ist mit ${2 ** 31} Bytes viel zu groß für eine Laufbahndatei (eine Laufbahn umfasst 920 Bytes).`],
    [unlesbar, 'Die Datei "Kaputt_Karl.abi" kann nicht gelesen werden: NotReadableError: A requested file or directory could not be read.'],
  ]) {
    const [wahl] = await Promise.all([page.waitForFileChooser(), page.click("#Button3")]);
    await wahl.accept([datei]);
    await page.waitForSelector(".meldung p");
    assert.equal(await page.$eval(".meldung p", (e) => e.textContent), meldung);
    await page.click(".meldung-ok");
    assert.equal(await Text(page, "KennungsLab"), vorher, basename(datei));
    assert.equal(Hex(await page.evaluate(() => Array.from(window.kurslotse.k.satz()))), satz, basename(datei));
  }
  const [wahl] = await Promise.all([page.waitForFileChooser(), page.click("#Button3")]);
  await wahl.accept([gespeichert]);
  await page.waitForFunction(() => document.querySelector("#KennungsLab")?.textContent?.startsWith("B11"));
  await page.close();
});

// The guidance while choosing shows, for the same state, what the year-group
// tool lists with --json --wahlhinweise (the desktop's logic): every item of
// every list, marked exactly when choosing it would add messages, with those
// messages as its description and tooltip; the messages of the status panel
// are the check's, and a proposal the tool finds is the page's.
function Wahlhilfe(satz) {
  const ordner = mkdtempSync(join(arbeit, "wahlhilfe-"));
  writeFileSync(join(ordner, "a.abi"), Buffer.from(satz));
  let aus;
  try {
    aus = execFileSync(STUFE, ["--json", "--wahlhinweise", "--datum", Heute(), ordner], { encoding: "utf8", maxBuffer: 1 << 26 });
  } catch (e) {
    aus = e.stdout; // exit code 1 for an invalid course path; the JSON is complete
  }
  return JSON.parse(aus).Schueler[0];
}

await Fall("Wahlhinweise der Seite wie kurslotse-stufe --json --wahlhinweise", async () => {
  const { page } = await NeueSeite();
  // States a student passes through, each reached from the one before.
  const zustaende = [
    ["gerade begonnen", []],
    ["Zeilen ohne Abiturfächer", PLANUNG.slice(0, 13)],
    ["gültig", PLANUNG.slice(13)],
    ["eine Sprache doppelt", [T("WahlWa1", "Französisch (ab 7)")]],
    ["ein Abiturfach offen", [T("WahlWa1", "Geschichte"), I("AbiGW", 0)]],
  ];
  let markiert = 0;
  for (const [name, schritte] of zustaende) {
    await Spielen(page, schritte);
    await page.evaluate(() => window.kurslotse.hinweise);
    const tool = Wahlhilfe(await page.evaluate(() => Array.from(window.kurslotse.k.satz())));
    const listen = tool.Wahlhilfe.Wahlhinweise;
    assert.ok(listen.length > 10, `${name}: ${listen.length} Listen`);
    const seite = await page.evaluate(
      (namen) =>
        namen.map((n) => {
          const l = document.querySelector(`#${n} select`);
          if (!l) return null;
          return [...l.options].map((o) => ({
            Text: o.textContent,
            markiert: o.classList.contains("gewarnt"),
            Beschreibung: o.getAttribute("aria-description") ?? "",
            Tooltip: o.title,
          }));
        }),
      listen.map((l) => l.Steuer),
    );
    const erwartet = listen.map((l) =>
      l.Eintraege.map((e) => ({
        Text: e.Text,
        markiert: e.Meldungen.length > 0,
        Beschreibung: e.Meldungen.join("\n"),
        Tooltip: e.Meldungen.join("\n"),
      })),
    );
    listen.forEach((l, i) => assert.deepEqual(seite[i], erwartet[i], `${name}: ${l.Steuer}`));
    markiert += erwartet.flat().filter((e) => e.markiert).length;
    assert.deepEqual(await page.$$eval("#WahlhilfeListe option", (o) => o.map((x) => x.textContent)), tool.meldungen, name);
    if (tool.gueltig) assert.equal(await Text(page, "WahlhilfeBut"), "Laufbahn gültig", name);
    if (tool.Wahlhilfe.Vorschlag) assert.equal(await Text(page, "VorschlagLab"), tool.Wahlhilfe.Vorschlag, name);
  }
  assert.ok(markiert > 0, "kein markierter Eintrag in allen Zuständen");
  await page.close();
});

// The switch "Hinweise beim Wählen" is kept in this browser: off, the status
// and the marks are gone and stay gone in the next visit; on again likewise.
await Fall("Schalter „Hinweise beim Wählen“ bleibt gemerkt", async () => {
  const { page } = await NeueSeite();
  const kasten = "#HinweiseKasten input";
  // The switch lives in the info centre, opened by one of the info buttons.
  const schalten = async (p) => {
    await p.click("#LeistungsKurseBut");
    await p.waitForFunction(() => !document.querySelector('section[data-fenster="TForm3"]').hidden);
    await p.click(kasten);
    await p.click('section[data-fenster="TForm3"] .schliessen');
    await p.evaluate(() => window.kurslotse.hinweise);
  };
  const zustand = async (p) => ({
    an: await p.$eval(kasten, (e) => e.checked),
    status: await p.$eval("#WahlhilfeBut", (e) => !e.hidden),
  });
  assert.deepEqual(await zustand(page), { an: true, status: true }, "zu Beginn an");
  await schalten(page);
  assert.deepEqual(await zustand(page), { an: false, status: false }, "ausgeschaltet");
  assert.equal(await page.evaluate(() => localStorage.getItem("kurslotse.HinweiseBeimWaehlen")), "false");
  await page.close();
  const { page: wieder } = await NeueSeite();
  assert.deepEqual(await zustand(wieder), { an: false, status: false }, "beim nächsten Besuch aus");
  await Spielen(wieder, PLANUNG.slice(0, 3));
  assert.equal(await wieder.$$eval("option.gewarnt", (o) => o.length), 0, "keine Markierungen");
  await schalten(wieder);
  assert.equal(await wieder.evaluate(() => localStorage.getItem("kurslotse.HinweiseBeimWaehlen")), "true");
  await wieder.close();
  const { page: dritte } = await NeueSeite();
  assert.deepEqual(await zustand(dritte), { an: true, status: true }, "wieder an");
  await dritte.close();
});

// A save counts only once its bytes reached a file or the browser took the
// download: a cancelled save dialog and a failed write leave the planning
// unsaved (leaving the page still warns), and a save asked for before opening
// that is cancelled cancels the opening too. The proposed name is the
// student's own, as the desktop proposes it.
await Fall("Speichern zählt erst, wenn die Datei geschrieben ist; abgebrochen bricht das Öffnen ab", async () => {
  assert.ok(gespeichert, "keine gespeicherte Datei aus dem ersten Fall");
  const { page, dialoge } = await NeueSeite();
  const geaendert = () => page.evaluate(() => window.kurslotse.k.geaendert());
  const fs1 = () => page.$eval("#WahlFS1 select", (e) => e.value);
  // The browser's save dialog, scripted: cancelled, failing on writing, or writing.
  const speicherDialog = (art) =>
    page.evaluate((art) => {
      window.gesichert = [];
      window.showSaveFilePicker = async (o) => {
        if (art === "abbrechen") throw new DOMException("Der Nutzer hat abgebrochen.", "AbortError");
        return {
          createWritable: async () => ({
            write: async () => {
              if (art === "fehler") throw new DOMException("Kein Platz mehr.", "QuotaExceededError");
            },
            close: async () => void window.gesichert.push(o.suggestedName),
            abort: async () => undefined,
          }),
        };
      };
    }, art);
  // Leaving the page: the browser's question, exactly when work would be lost.
  const verlassen = async () => {
    const vorher = dialoge.length;
    await page.reload({ waitUntil: "load" });
    await page.waitForSelector("body.bereit", { timeout: 30000 });
    return dialoge.slice(vorher);
  };
  const ruhe = () => new Promise((r) => setTimeout(r, 300));

  // The save dialog cancelled.
  await Spielen(page, PLANUNG.slice(0, 2));
  await speicherDialog("abbrechen");
  await page.click("#Button5");
  await ruhe();
  assert.equal(await geaendert(), true, "abgebrochen heißt nicht gespeichert");
  assert.deepEqual(await verlassen(), ["beforeunload"]);

  // The write fails: the reason is shown, the planning stays unsaved.
  await Spielen(page, PLANUNG.slice(0, 2));
  await speicherDialog("fehler");
  await page.click("#Button5");
  await page.waitForSelector(".meldung p");
  assert.match(await page.$eval(".meldung p", (e) => e.textContent), /konnte nicht gespeichert werden: Kein Platz mehr\./);
  await page.click(".meldung-ok");
  assert.equal(await geaendert(), true, "fehlgeschlagen heißt nicht gespeichert");
  assert.deepEqual(await verlassen(), ["beforeunload"]);

  // "Öffnen", "Speichern" first, the save dialog cancelled: no file picker, the planning stays.
  await Spielen(page, PLANUNG.slice(0, 2));
  await speicherDialog("abbrechen");
  await page.click("#Button3");
  await page.waitForSelector("#Rueckfrage");
  const waehler = page.waitForFileChooser({ timeout: 1500 }).then(
    (w) => w.cancel().then(() => true),
    () => false,
  );
  await page.click("#RueckfrageZuerst");
  assert.equal(await waehler, false, "die Dateiauswahl öffnet sich trotz abgebrochenem Speichern");
  assert.equal(await fs1(), "Englisch (ab 5)");
  assert.equal(await geaendert(), true);
  assert.deepEqual(await verlassen(), ["beforeunload"]);

  // Written: saved, and leaving asks nothing.
  await Spielen(page, PLANUNG.slice(0, 2));
  await speicherDialog("ok");
  await page.click("#Button5");
  await page.waitForFunction(() => window.gesichert.length === 1);
  assert.equal(await geaendert(), false);
  assert.deepEqual(await verlassen(), []);

  // A planning with the student's names: the dialog proposes "<Nachname>_<Vorname>.abi".
  const mitNamen = Buffer.from(readFileSync(gespeichert));
  const name = (off, bytes) => {
    mitNamen[off] = bytes.length;
    Buffer.from(bytes).copy(mitNamen, off + 1);
  };
  name(815, [0x4d, 0xfc, 0x6c, 0x6c, 0x65, 0x72]); // "Müller" in Windows-1252
  name(866, [0x41, 0x6e, 0x6e, 0x61]); // "Anna"
  const datei = join(arbeit, "irgendwie.abi");
  writeFileSync(datei, mitNamen);
  const [wahl] = await Promise.all([page.waitForFileChooser(), page.click("#Button3")]);
  await wahl.accept([datei]);
  await page.waitForFunction(() => document.querySelector("#KennungsLab")?.textContent?.startsWith("B11"));
  await speicherDialog("ok");
  await page.select("#WahlKM select", "Kunst");
  await page.click("#Button5");
  await page.waitForFunction(() => window.gesichert.length === 1);
  assert.deepEqual(await page.evaluate(() => window.gesichert), ["Müller_Anna.abi"]);
  await page.close();
});

// Damaged files and values no planner writes: each opened through the file
// chooser in a page of its own, then checked and evaluated as far as the page
// lets the student; the record the page then holds, and the grade table, are
// the desktop's for the same file. A wasm trap or JS exception fails the run
// (page errors are collected for the last case).
await Fall("Beschädigte Dateien und Werte außerhalb des Bereichs: wie am Desktop, ohne Ausnahme", async () => {
  assert.ok(gespeichert, "keine gespeicherte Datei aus dem ersten Fall");
  const gut = readFileSync(gespeichert);
  let x = 20261213;
  const zufall = (n) =>
    Buffer.from(
      Array.from({ length: n }, () => {
        x = (x * 1103515245 + 12345) % 2147483648;
        return x >> 16;
      }),
    );
  const aussen = Buffer.from(gut);
  for (const [stelle, wert] of [[0, 200], [3, 255], [9, 31], [60, 250], [61, 199], [65, 7], [70, 77], [71, 13]]) aussen[stelle] = wert;
  aussen.writeInt32LE(-7, 16);
  aussen.writeInt32LE(99999, 20);
  aussen.writeInt32LE(0, 376); // ErsatzfachVon
  aussen.writeInt32LE(9, 380); // ErsatzfachBis
  aussen.writeInt32LE(1000, 372); // NotenKursZahl
  aussen[815] = 255; // surname longer than its field
  aussen[474] = 200; // course name longer than its field
  // Marks out of range count as missing: nothing to evaluate.
  const noten = Buffer.from(gut);
  for (let i = 0; i < 75; ++i) noten.writeInt32LE([16, 15, -3, 7, 2147483647, 11][i % 6], 72 + 4 * i);
  noten[789] = 1;
  // Every mark in, a stored grade no planner writes (all bits set: not a
  // number in the 80-bit format): decoded, evaluated anew and written as the desktop does.
  const bewertet = Buffer.from(gut);
  for (let i = 0; i < 75; ++i) bewertet.writeInt32LE((i * 7) % 16, 72 + 4 * i);
  bewertet[789] = 1;
  bewertet.fill(0xff, 792, 802);
  const faelle = [
    ["leer.abi", Buffer.alloc(0)],
    ["kurz.abi", Buffer.alloc(100, 7)],
    ["zufall.abi", zufall(920)],
    ["zufall2.abi", zufall(920)],
    ["aussen.abi", aussen],
    ["noten.abi", noten],
    ["bewertet.abi", bewertet],
    // The last whole record counts; a torn tail is ignored.
    ["zwei.abi", Buffer.concat([zufall(920), gut])],
    ["rest.abi", Buffer.concat([aussen, zufall(500)])],
  ];
  const dateien = faelle.map(([name, bytes]) => {
    const d = join(arbeit, name);
    writeFileSync(d, bytes);
    return d;
  });
  const ref = Referenz(dateien);
  const ausgewertet = [];
  for (const [i, [name, bytes]] of faelle.entries()) {
    const { page } = await NeueSeite();
    const satz = async () => Hex(await page.evaluate(() => Array.from(window.kurslotse.k.satz())));
    const leer = await satz();
    const [wahl] = await Promise.all([page.waitForFileChooser(), page.click("#Button3")]);
    await wahl.accept([dateien[i]]);
    // The picker's element goes when the file is read; "Öffnen" follows in the same task.
    await page.waitForFunction(() => !document.getElementById("DateiWahl"));
    await page.evaluate(() => new Promise((r) => setTimeout(r, 0)));
    // Too short for one record: the desktop changes nothing and says nothing.
    const erwartet = bytes.length < 920 ? leer : ref[i].geladen;
    assert.equal(await satz(), erwartet, `${name}: geöffnet`);
    // Damaged records load as stored, with the same warning the desktop gives.
    const meldungen = await page.evaluate(() => window.kurslotse.meldungen);
    if (ref[i].schaden === "") assert.deepEqual(meldungen, [], `${name}: Meldungen`);
    else {
      assert.equal(meldungen.length, 1, `${name}: Meldungen`);
      assert.ok(meldungen[0].startsWith(`Die Datei "${name}" ist beschädigt: ${ref[i].schaden} `), `${name}: ${meldungen[0]}`);
      await page.click(".meldung-ok");
    }
    // Checked, then the grade window, evaluated where every mark is in.
    await page.click("#AbiFaecherPruefen");
    assert.ok(await Sichtbar(page, "TForm2"), `${name}: Prüffenster`);
    if (!(await page.$eval("#NotenBerechnungBut", (e) => e.disabled))) {
      await page.click("#NotenBerechnungBut");
      assert.ok(await Sichtbar(page, "TForm4"), `${name}: Notenfenster`);
      if (!(await page.$eval("#AbiturNoteBerechnenBut", (e) => e.disabled))) {
        await page.click("#AbiturNoteBerechnenBut");
        ausgewertet.push(name);
        assert.equal(await satz(), ref[i].berechnet, `${name}: ausgewertet`);
        assert.deepEqual(
          await page.evaluate(() => window.kurslotse.k.notentabelle(849, 635, () => 0)),
          ref[i].notentabelle,
          `${name}: Notentabelle`,
        );
      }
    }
    await page.close();
  }
  assert.ok(ausgewertet.includes("bewertet.abi"), `ausgewertet: ${ausgewertet.join(", ")}`);
});

await Fall("Wahlzettel: Aufzeichnung wie am Desktop, PDF mit lesbarem Strichcode", async () => {
  const { page, ablage } = await NeueSeite();
  const [wahl] = await Promise.all([page.waitForFileChooser(), page.click("#Button3")]);
  await wahl.accept([gespeichert]);
  await page.waitForFunction(() => document.querySelector("#KennungsLab")?.textContent?.startsWith("B11"));
  const [ref] = Referenz([gespeichert]);
  const zettel = await page.evaluate(() => window.kurslotse.k.zettel(...window.kurslotseHeute(), 9, 30));
  assert.deepEqual(zettel, ref.zettel, "Zeichenaufrufe des Wahlzettels");

  await page.click("#AbiFaecherPruefen");
  await page.click("#Wahlzetteldrucken");
  // The lower-secondary language question answered as the student would.
  if (await page.$eval("#OKBut", (e) => e.disabled)) await page.click("#ZweiteFSSek1Box input");
  assert.equal(await page.$eval("#OKBut", (e) => e.disabled), false, "Drucken bleibt gesperrt");
  await page.$eval("#AlternativPKCombo select", (e) => {
    e.selectedIndex = e.options.length - 1;
    e.dispatchEvent(new Event("change"));
  });
  await page.type("#VornameEdit", "Jana");
  await page.type("#NachnameEdit", "Beispiel");
  await page.click("#OKBut");
  await page.waitForSelector("#zettel-ansicht", { timeout: 20000 }).catch(async (e) => {
    throw new Error(`${e.message}; Hinweis: "${await Text(page, "HilfeLab")}"`);
  });
  const bytes = await page.evaluate(() => Array.from(window.kurslotse.letzterZettel ?? []));
  assert.ok(bytes.length > 1000, "kein PDF");
  const pdf = join(arbeit, "web.pdf");
  writeFileSync(pdf, Buffer.from(bytes));
  const webCode = Barcode(pdf);
  assert.match(webCode, /BeispJana/, "Namen fehlen im Strichcode");
  // Every font in the PDF is embedded (the school's printer has none of them).
  const schriften = execFileSync("pdffonts", [pdf], { encoding: "utf8" }).split("\n").slice(2).filter((z) => z.trim());
  assert.ok(schriften.some((z) => /LiberationSerif/.test(z)), schriften.join("\n"));
  for (const z of schriften) assert.match(z, /\s+yes\s+(yes|no)\s+(yes|no)\s+\d+\s+\d+\s*$/, `nicht eingebettet: ${z}`);
  // "Herunterladen": the same PDF under the name the desktop proposes for printing to a file.
  const vorDownload = new Set(readdirSync(ablage));
  await page.click("#ZettelHerunterladen");
  const heruntergeladen = await Heruntergeladen(ablage, vorDownload);
  assert.equal(basename(heruntergeladen), "Wahlzettel_Beispiel_Jana.pdf");
  assert.equal(Hex(readFileSync(heruntergeladen)), Hex(bytes));

  // The desktop's sheet of the same course path (the names are stored by printing).
  await page.click("#ZettelSchliessen");
  const vorSpeichern = new Set(readdirSync(ablage));
  await page.$eval("#Button5", (e) => e.click());
  const mitNamen = await Heruntergeladen(ablage, vorSpeichern);
  const ordner = mkdtempSync(join(arbeit, "desktop-"));
  const ziel = mkdtempSync(join(arbeit, "zettel-"));
  writeFileSync(join(ordner, "a.abi"), readFileSync(mitNamen));
  try {
    execFileSync(STUFE, ["--wahlzettel", ziel, "--datum", Heute(), ordner], { stdio: "ignore", env: { ...process.env, QT_QPA_PLATFORM: "offscreen" } });
  } catch {
    // exit code 1 only reports invalid course paths
  }
  const desktopPdf = readdirSync(ziel).find((d) => d.endsWith(".pdf"));
  assert.ok(desktopPdf, "Desktop schrieb keinen Wahlzettel");
  assert.equal(webCode, Barcode(join(ziel, desktopPdf)));
  await page.close();
});

await Fall("Noten eingeben und auswerten: gleiche Bytes und Notentabelle wie am Desktop", async () => {
  const { page } = await NeueSeite();
  // A smaller browser window: the planner is scaled to three quarters.
  await page.setViewport({ width: 960, height: 600 });
  const [wahl] = await Promise.all([page.waitForFileChooser(), page.click("#Button3")]);
  await wahl.accept([gespeichert]);
  await page.waitForFunction(() => document.querySelector("#KennungsLab")?.textContent?.startsWith("B11"));
  await page.click("#AbiFaecherPruefen");
  await page.click("#NotenBerechnungBut");
  assert.ok(await Sichtbar(page, "TForm4"), "Notenfenster nicht sichtbar");
  await page.click("#EingabeStartBut");
  // A click on the drawn table picks the cell through the logic's hit test, in
  // the table's own pixels whatever the page's scale: Q1.1 of the third course
  // (cells 60 × 30 pixels from 320/70), then a point button sets its mark.
  const satz = async () => Buffer.from(await page.evaluate(() => Array.from(window.kurslotse.k.satz())));
  const zelle = async (slot, kurs) => {
    const r = await page.$eval('section[data-fenster="TForm4"] #Zeichenflaeche', (c) => {
      const b = c.getBoundingClientRect();
      return { x: b.x, y: b.y, sx: b.width / c.width, sy: b.height / c.height };
    });
    assert.ok(Math.abs(r.sx - 0.75) < 0.01, `Maßstab ${r.sx}`);
    await page.mouse.click(r.x + (320 + 60 * (slot - 1) + 30) * r.sx, r.y + (70 + 30 * (kurs - 1) + 15) * r.sy);
  };
  const vorKlick = await satz();
  await zelle(1, 3);
  await page.click("#P9But");
  const nachKlick = await satz();
  const noteAn = (b, slot, kurs) => b.readInt32LE(72 + 4 * ((slot - 1) * 15 + (kurs - 1)));
  assert.equal(noteAn(nachKlick, 1, 3), 9, "Note in der angeklickten Zelle");
  nachKlick.writeInt32LE(noteAn(vorKlick, 1, 3), 72 + 4 * 2);
  assert.equal(Hex(nachKlick), Hex(vorKlick), "nur diese Note geändert");
  // Back to the first cell, then every mark in turn.
  await zelle(1, 1);
  // Marks through the point buttons until the evaluation is possible.
  const punkte = [15, 7, 11, 4, 9, 13, 2, 10, 8, 12, 5, 14, 6, 3, 1, 0];
  for (let i = 0; i < 200 && (await page.$eval("#AbiturNoteBerechnenBut", (e) => e.disabled)); ++i) {
    await page.click(`#P${punkte[i % punkte.length]}But`);
  }
  await page.click("#AbiturNoteBerechnenBut");
  const dateien = [];
  const erste = join(arbeit, "noten-0.abi");
  writeFileSync(erste, Buffer.from(await page.evaluate(() => Array.from(window.kurslotse.k.satz()))));
  dateien.push(erste);
  const tabellen = [await page.evaluate(() => window.kurslotse.k.notentabelle(849, 635, () => 0))];

  // More mark patterns through the same events, for the exact grades.
  for (let n = 1; n <= 12; ++n) {
    await page.evaluate((n) => {
      const s = window.kurslotse;
      s.senden("TForm4", "NotenAendernBut", "klick", "");
      s.senden("TForm4", "EingabeStartBut", "klick", "");
      let x = n * 7919;
      for (let i = 0; i < 80; ++i) {
        x = (x * 1103515245 + 12345) % 2147483648;
        s.senden("TForm4", `P${x % 16}But`, "klick", "");
      }
      s.senden("TForm4", "AbiturNoteBerechnenBut", "klick", "");
    }, n);
    const d = join(arbeit, `noten-${n}.abi`);
    writeFileSync(d, Buffer.from(await page.evaluate(() => Array.from(window.kurslotse.k.satz()))));
    dateien.push(d);
    tabellen.push(await page.evaluate(() => window.kurslotse.k.notentabelle(849, 635, () => 0)));
  }
  const ref = Referenz(dateien);
  let mitNote = 0;
  ref.forEach((r, i) => {
    const web = Hex(readFileSync(dateien[i]));
    assert.equal(r.geladen, web, `${dateien[i]}: geladen`);
    assert.equal(r.berechnet, web, `${dateien[i]}: ausgewertet (Abiturnote im Erweitert-Feld)`);
    assert.deepEqual(tabellen[i], r.notentabelle, `${dateien[i]}: Notentabelle`);
    if (web.slice(792 * 2, 802 * 2) !== "00000000000000000000") ++mitNote;
  });
  assert.ok(mitNote >= 3, `nur ${mitNote} Laufbahnen mit Abiturnote`);

  // "Alle Noten löschen": the logic's question in a window of the page; "Nein" keeps the marks.
  const satzHex = async () => Hex(await satz());
  const mitNoten = await satzHex();
  // The notices the evaluations above showed are acknowledged first.
  while (await page.$(".meldung-ok")) await page.click(".meldung-ok");
  await page.click("#NotenLoeschenBut");
  await page.waitForSelector("#Rueckfrage");
  assert.equal(await page.$eval("#Rueckfrage p", (e) => e.textContent), "Wollen Sie wirklich alle Noten löschen ?");
  assert.equal(await page.evaluate(() => document.activeElement.id), "RueckfrageNein");
  await page.click("#RueckfrageNein");
  assert.equal(await satzHex(), mitNoten, "Nein löscht nichts");
  await page.click("#NotenLoeschenBut");
  await page.waitForSelector("#Rueckfrage");
  await page.click("#RueckfrageJa");
  assert.notEqual(await satzHex(), mitNoten, "Ja löscht die Noten");
  assert.equal(await page.$("#Rueckfrage"), null, "die Frage kommt nur einmal");
  assert.ok(await page.$eval("#AbiturNoteBerechnenBut", (e) => e.disabled));
  await page.close();
});

await Fall("Jedes beschriebene Steuerelement hat sein Element; Infotexte aus den Ressourcendateien", async () => {
  const { page } = await NeueSeite();
  const fehlend = await page.evaluate(() => {
    const k = window.kurslotse.k;
    const f = [];
    for (const name of k.fensternamen()) {
      for (const s of k.beschreibung(name).steuer) if (!document.getElementById(s.name)) f.push(`${name}/${s.name}`);
    }
    return f;
  });
  assert.deepEqual(fehlend, []);
  // The main window at its design size; every hint the logic gives is the element's tooltip.
  assert.deepEqual(await page.$eval("#buehne > .flaeche", (e) => [e.offsetWidth, e.offsetHeight]), [1276, 756]);
  const ohneHinweis = await page.evaluate(() => {
    const k = window.kurslotse.k;
    const f = [];
    for (const name of k.fensternamen()) {
      const ansicht = k.ansicht(name, false);
      for (const s of k.beschreibung(name).steuer) {
        const soll = ansicht[s.name]?.hinweis || s.hinweis;
        if (soll && document.getElementById(s.name).title !== soll) f.push(`${name}/${s.name}`);
      }
    }
    return f;
  });
  assert.deepEqual(ohneHinweis, []);
  assert.ok(await page.$eval("#ScanBut", (e) => e.title.length > 0), "Hinweis des Scan-Knopfs");
  // Captions from the descriptions stay until the logic gives a text (the info buttons, for one).
  const ohneText = await page.evaluate(() => {
    const k = window.kurslotse.k;
    return k
      .beschreibung("TForm1")
      .steuer.filter((s) => ["Knopf", "Label", "Kasten"].includes(s.art) && s.text !== "")
      .filter((s) => document.getElementById(s.name).textContent === "")
      .map((s) => s.name);
  });
  assert.deepEqual(ohneText, []);
  await page.evaluate(() => window.kurslotse.ressourcen);
  const infos = await page.evaluate(() =>
    window.kurslotse.k.beschreibung("TForm3").steuer.filter((s) => s.ressource).map((s) => [s.name, s.art, s.ressource]),
  );
  assert.equal(infos.length, 11, "elf Infotexte");
  for (const [name, art, datei] of infos) {
    // The desktop's own resource files, not the site's copies.
    const erwartet = readFileSync(join(REPO, "src/ui", datei), "utf8").replace(/\r\n/g, "\n");
    const gezeigt = await page.$eval(`#${name}`, (e) =>
      e.tagName === "SELECT" ? [...e.options].map((o) => o.textContent).join("\n") : e.value,
    );
    assert.equal(gezeigt, art === "Liste" ? erwartet.split("\n").join("\n") : erwartet, name);
  }
  // The fonts the texts are drawn with are the site's own files: Tahoma for
  // the windows (bold in Liberation Sans Bold, as on the desktop).
  const cdp = await page.createCDPSession();
  await cdp.send("DOM.enable");
  await cdp.send("CSS.enable");
  const { root } = await cdp.send("DOM.getDocument", { depth: -1 });
  const gezeichnet = async (auswahl) => {
    const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector: auswahl });
    assert.ok(nodeId, auswahl);
    const { fonts } = await cdp.send("CSS.getPlatformFontsForNode", { nodeId });
    return fonts.map((f) => `${f.familyName}${f.isCustomFont ? " (Seite)" : ""}`);
  };
  const fett = await page.evaluate(() =>
    window.kurslotse.k.beschreibung("TForm1").steuer.find((s) => s.art === "Label" && s.schrift.fett && s.text.trim())?.name,
  );
  assert.ok(fett, "kein fettes Label im Hauptfenster");
  assert.deepEqual(await gezeichnet("#Button5"), ["Tahoma (Seite)"]);
  assert.deepEqual(await gezeichnet(`#${fett}`), ["Liberation Sans (Seite)"]);
  assert.ok(anfragen.includes(`${origin}/schriften/tahoma.ttf`), "Tahoma nicht von der Seite geladen");

  await page.click("#ErlaubteDefiziteBut");
  assert.ok(await Sichtbar(page, "TForm3"), "Infozentrale nicht sichtbar");
  const sichtbar = await page.$$eval('section[data-fenster="TForm3"] .steuer:not([hidden])', (l) => l.map((e) => e.id));
  assert.ok(sichtbar.includes("ListBoxDefizite") && !sichtbar.includes("MemoProjektkurse"), sichtbar.join(","));
  await page.close();
});

// The controls Tab should visit in a window now: the description's order,
// visible and enabled ones only. Returns the control names.
function TabErwartet(page, fenster) {
  return page.evaluate((f) => {
    const ziel = (e) => (e.matches("input,select,button,textarea") ? e : e.querySelector("input,select,textarea"));
    return window.kurslotse.k
      .beschreibung(f)
      .steuer.filter((s) => s.fokus === "Tab")
      .map((s) => s.name)
      .filter((n) => {
        const e = document.getElementById(n);
        const z = e && ziel(e);
        return z && !z.disabled && e.getClientRects().length > 0;
      });
  }, fenster);
}
const Fokussiert = (page) => page.evaluate(() => document.activeElement?.closest(".steuer")?.id ?? "");

await Fall("Fenster an ihrem Platz und nicht modal, Tab-Folge, Rückfragen vor dem Löschen und vor dem Verlassen", async () => {
  const { page, ablage, dialoge } = await NeueSeite();
  // A valid planning, so that the check window's buttons take part in its Tab round.
  await Spielen(page, PLANUNG);

  // Tab goes round the main window in the description's order, Shift+Tab back.
  const haupt = await TabErwartet(page, "TForm1");
  assert.ok(haupt.length > 20, `nur ${haupt.length} Tab-Ziele`);
  await page.$eval(`#${haupt[0]}`, (e) => (e.matches("input,select,button") ? e : e.querySelector("input,select")).focus());
  const gegangen = [];
  for (let i = 0; i < haupt.length; ++i) {
    await page.keyboard.press("Tab");
    gegangen.push(await Fokussiert(page));
  }
  assert.deepEqual(gegangen, [...haupt.slice(1), haupt[0]]);
  await page.keyboard.down("Shift");
  await page.keyboard.press("Tab");
  await page.keyboard.up("Shift");
  assert.equal(await Fokussiert(page), haupt[haupt.length - 1]);

  // The check window at the planner's place; the main window still takes clicks.
  await page.click("#AbiFaecherPruefen");
  const platz = (f) =>
    page.evaluate((f) => {
      const r = document.querySelector(`section[data-fenster="${f}"]`);
      return { soll: window.kurslotse.k.fensterplatz(f), links: r.style.left, oben: r.style.top };
    }, f);
  const pruef = await platz("TForm2");
  assert.deepEqual([pruef.links, pruef.oben], [`${pruef.soll.links}px`, `${pruef.soll.oben}px`]);
  // Its own Tab round, without the main window's controls.
  const runde = await TabErwartet(page, "TForm2");
  assert.ok(runde.length >= 2, runde.join(","));
  assert.equal(await Fokussiert(page), runde[0], "erstes Steuerelement des Prüffensters");
  const imPruef = [];
  for (let i = 0; i < runde.length; ++i) {
    await page.keyboard.press("Tab");
    imPruef.push(await Fokussiert(page));
  }
  assert.deepEqual(imPruef, [...runde.slice(1), runde[0]]);
  await page.click("#ErlaubteDefiziteBut");
  assert.ok(await Sichtbar(page, "TForm3"), "Infozentrale aus dem Hauptfenster bei offenem Prüffenster");
  assert.ok(await Sichtbar(page, "TForm2"), "Prüffenster bleibt offen");
  const info = await platz("TForm3");
  assert.deepEqual([info.links, info.oben], [`${info.soll.links}px`, `${info.soll.oben}px`]);
  await page.click('section[data-fenster="TForm3"] .schliessen');
  await page.click("#OKButton");

  // "Abifächer löschen": the question first; "Abbrechen" keeps the exam subjects,
  // "Löschen" clears them and leaves the subjects.
  const abiFs1 = () => page.$eval("#AbiFS1 select", (e) => e.value);
  assert.equal(await abiFs1(), "LK A");
  await page.click("#Button1");
  await page.waitForSelector("#Rueckfrage");
  assert.equal(await page.$eval("#Rueckfrage p", (e) => e.textContent), "Alle Abiturfächer löschen?");
  assert.deepEqual(await page.$$eval("#Rueckfrage button", (l) => l.map((b) => b.textContent)), ["Löschen", "Abbrechen"]);
  assert.equal(await page.evaluate(() => document.activeElement.id), "RueckfrageNein");
  await page.keyboard.press("Escape");
  assert.equal(await page.$("#Rueckfrage"), null);
  assert.equal(await abiFs1(), "LK A", "Abbrechen löscht nichts");
  await page.click("#Button1");
  await page.waitForSelector("#Rueckfrage");
  await page.click("#RueckfrageJa");
  assert.notEqual(await abiFs1(), "LK A", "Löschen löscht die Abiturfächer");
  assert.equal(await page.$eval("#WahlFS1 select", (e) => e.value), "Englisch (ab 5)", "die Fächer bleiben");
  await page.click("#Button1");
  await new Promise((r) => setTimeout(r, 200));
  assert.equal(await page.$("#Rueckfrage"), null, "keine Frage, wenn keine Abiturfächer gewählt sind");

  // "Fächer löschen": the question first; "Abbrechen" keeps, "Löschen" clears,
  // and with nothing left to clear there is no question.
  const fs1 = () => page.$eval("#WahlFS1 select", (e) => e.value);
  assert.equal(await fs1(), "Englisch (ab 5)");
  await page.click("#Button2");
  await page.waitForSelector("#Rueckfrage");
  assert.equal(await page.$eval("#Rueckfrage p", (e) => e.textContent), "Alle gewählten Fächer löschen?");
  assert.equal(await page.evaluate(() => document.activeElement.id), "RueckfrageNein");
  await page.click("#RueckfrageNein");
  assert.equal(await page.$("#Rueckfrage"), null);
  assert.equal(await fs1(), "Englisch (ab 5)", "Abbrechen löscht nichts");
  await page.click("#Button2");
  await page.waitForSelector("#Rueckfrage");
  await page.click("#RueckfrageJa");
  assert.notEqual(await fs1(), "Englisch (ab 5)", "Löschen löscht");
  await page.click("#Button2");
  await new Promise((r) => setTimeout(r, 200));
  assert.equal(await page.$("#Rueckfrage"), null, "keine Frage, wenn nichts zu löschen ist");

  // Leaving with unsaved work: the browser's question; after saving, none.
  await Spielen(page, PLANUNG.slice(0, 2));
  assert.deepEqual(dialoge, []);
  await page.reload({ waitUntil: "load" });
  assert.deepEqual(dialoge, ["beforeunload"]);
  await page.waitForSelector("body.bereit", { timeout: 30000 });
  await Spielen(page, PLANUNG.slice(0, 2));
  await page.click("#Button5");
  await page.reload({ waitUntil: "load" });
  assert.deepEqual(dialoge, ["beforeunload"], "keine Frage nach dem Speichern");
  await page.waitForSelector("body.bereit", { timeout: 30000 });

  // Opening over unsaved work: the desktop's three answers, "Speichern" first.
  assert.ok(gespeichert, "keine gespeicherte Datei aus dem ersten Fall");
  await Spielen(page, PLANUNG.slice(0, 2));
  await page.click("#Button3");
  await page.waitForSelector("#Rueckfrage");
  assert.equal(await page.$eval("#Rueckfrage p", (e) => e.textContent), "Ihre Planung wurde geändert. Vor dem Öffnen speichern?");
  assert.deepEqual(await page.$$eval("#Rueckfrage button", (l) => l.map((b) => b.textContent)), ["Speichern", "Nicht speichern", "Abbrechen"]);
  assert.equal(await page.evaluate(() => document.activeElement.id), "RueckfrageZuerst");
  await page.keyboard.press("Escape");
  assert.equal(await page.$("#Rueckfrage"), null);
  assert.equal(await fs1(), "Englisch (ab 5)", "Abbrechen behält die Planung");
  for (const d of readdirSync(ablage)) rmSync(join(ablage, d));
  await page.click("#Button3");
  await page.waitForSelector("#Rueckfrage");
  const [wahl] = await Promise.all([page.waitForFileChooser(), page.click("#RueckfrageZuerst")]);
  const gesichert = await Heruntergeladen(ablage);
  assert.equal(readFileSync(gesichert).length, 920, "Speichern vor dem Öffnen");
  await wahl.accept([gespeichert]);
  await page.waitForFunction(() => document.querySelector("#KennungsLab")?.textContent?.startsWith("B11"));
  // Just opened: no question; after a change, "Nicht speichern" opens at once.
  await page.select("#WahlKM select", "Kunst");
  await page.click("#Button3");
  await page.waitForSelector("#Rueckfrage");
  const [wahl2] = await Promise.all([page.waitForFileChooser(), page.click("#RueckfrageJa")]);
  await wahl2.cancel();
  await page.close();
});

await Fall("Ohne Netz nach dem ersten Besuch, installierbar; eine abgelegte Datei öffnet sich", async () => {
  assert.ok(gespeichert, "keine gespeicherte Datei aus dem ersten Fall");
  const { page } = await NeueSeite();
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body.bereit", { timeout: 30000 });
  assert.ok(await page.evaluate(() => Boolean(navigator.serviceWorker.controller)), "Service Worker steuert die Seite nicht");

  // The manifest: linked, free of errors, its icons there in their sizes.
  assert.equal(await page.$eval('link[rel="manifest"]', (l) => l.getAttribute("href")), "manifest.webmanifest");
  const cdp = await page.createCDPSession();
  const m = await cdp.send("Page.getAppManifest");
  assert.deepEqual(m.errors, []);
  const manifest = JSON.parse(m.data);
  assert.equal(manifest.name, "Kurslotse");
  assert.equal(manifest.display, "standalone");
  assert.equal(manifest.lang, "de");
  const groessen = await page.evaluate(
    (icons) =>
      Promise.all(
        icons.map(
          (i) =>
            new Promise((fertig) => {
              const b = new Image();
              b.onload = () => fertig(`${b.naturalWidth}x${b.naturalHeight}`);
              b.onerror = () => fertig("fehlt");
              b.src = i.src;
            }),
        ),
      ),
    manifest.icons,
  );
  assert.deepEqual(groessen, manifest.icons.map((i) => i.sizes));
  assert.ok(groessen.includes("192x192") && groessen.includes("512x512"), groessen.join(","));
  const inst = await cdp.send("Page.getInstallabilityErrors");
  assert.deepEqual(inst.installabilityErrors, []);

  // Every file of the site is kept, the parts loaded only when used (the PDF part) too.
  const alle = (d) =>
    readdirSync(d, { withFileTypes: true }).flatMap((e) =>
      e.isDirectory() ? alle(join(d, e.name)).map((n) => `${e.name}/${n}`) : [e.name],
    );
  const fehlen = await page.evaluate(async (namen) => {
    const f = [];
    for (const n of namen) if (!(await caches.match(new URL(n, location.href).href))) f.push(n);
    return f;
    // The browser keeps the worker's own script itself; the packed copies are
    // never asked for by name (the server hands them out for the files).
  }, alle(site).filter((n) => n !== "sw.js" && !/\.(gz|br)$/.test(n)));
  // The course blocking's files are kept once a teacher uses them, not fetched for every student.
  const spaeter = ["blockung-worker.js", "highs.wasm", "kurslotse-blockung.mjs", "kurslotse-blockung.wasm"];
  assert.deepEqual(fehlen.sort(), spaeter, "nicht offline verfügbar");

  // Offline: the page loads again, wholly from the kept files.
  const fehlgeschlagen = [];
  page.on("requestfailed", (r) => fehlgeschlagen.push(r.url()));
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body.bereit", { timeout: 30000 });
  assert.ok(await page.$("#WahlNW1"), "Hauptfenster fehlt ohne Netz");
  assert.deepEqual(fehlgeschlagen, []);

  // A file dropped onto the page opens as through "Öffnen".
  await page.evaluate((bytes) => {
    const dt = new DataTransfer();
    dt.items.add(new File([new Uint8Array(bytes)], "Laufbahn.abi"));
    const ziel = document.getElementById("WahlNW1");
    for (const art of ["dragenter", "dragover", "drop"]) {
      ziel.dispatchEvent(new DragEvent(art, { dataTransfer: dt, bubbles: true, cancelable: true }));
    }
  }, Array.from(readFileSync(gespeichert)));
  await page.waitForFunction(() => document.querySelector("#KennungsLab")?.textContent?.startsWith("B11"), { timeout: 10000 });
  assert.equal(Hex(await page.evaluate(() => Array.from(window.kurslotse.k.satz()))), Hex(readFileSync(gespeichert)));
  await page.setOfflineMode(false);
  await page.close();
});

// The site shares its origin with the school's other web apps: a new version
// removes its own older caches and leaves every other app's alone.
await Fall("Service Worker löscht nur die eigenen älteren Caches", async () => {
  const kontext = await browser.createBrowserContext();
  try {
    const page = await kontext.newPage();
    page.on("pageerror", (e) => konsole.push(String(e)));
    await page.goto(origin + "/manifest.webmanifest", { waitUntil: "load" });
    const alt = "kurslotse-0123456789abcdef";
    const fremde = ["andere-app-v1", "kurslotse-notizen", "workbox-precache-v2"];
    await page.evaluate((namen) => Promise.all(namen.map((n) => caches.open(n))), [alt, ...fremde]);
    await page.goto(origin + "/", { waitUntil: "load" });
    await page.waitForSelector("body.bereit", { timeout: 30000 });
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
    await page.waitForFunction(() => Boolean(navigator.serviceWorker.controller), { timeout: 10000 });
    const namen = await page.evaluate(() => caches.keys());
    for (const n of fremde) assert.ok(namen.includes(n), `fremder Cache ${n} gelöscht (${namen.join(", ")})`);
    assert.ok(!namen.includes(alt), "der eigene ältere Cache bleibt");
    assert.ok(namen.some((n) => /^kurslotse-[0-9a-f]{16}$/.test(n) && n !== alt), "kein eigener Cache");
  } finally {
    await kontext.close();
  }
});

await Fall("Seltsame Eingaben: getippt in jedes Auswahlfeld und die Namen, ohne Ausnahme und gespiegelt", async () => {
  const { page } = await NeueSeite();
  await Spielen(page, PLANUNG);
  // Names outside the file's code page in the name entry: the logic's answer, no exception.
  await page.click("#AbiFaecherPruefen");
  await page.click("#Wahlzetteldrucken");
  await page.type("#VornameEdit", "𝄞Ω€");
  await page.type("#NachnameEdit", "x".repeat(80));
  if (!(await page.$eval("#OKBut", (e) => e.disabled))) await page.click("#OKBut");
  await page.click('section[data-fenster="TForm2"] .schliessen');
  const felder = await page.evaluate(() =>
    window.kurslotse.k
      .beschreibung("TForm1")
      .steuer.filter((s) => s.art === "Auswahl" && s.editierbar)
      .map((s) => s.name)
      .filter((n) => {
        const e = document.querySelector(`#${n} input`);
        return e && !e.disabled && e.getClientRects().length > 0;
      }),
  );
  assert.ok(felder.length > 10, felder.join(","));
  const seltsam = ["𝄞Ω€", " ", "Englisch (ab 5)x", "\u00a0\u200b<b>&amp;", "9".repeat(400)];
  for (const [i, n] of felder.entries()) {
    const t = seltsam[i % seltsam.length];
    await page.$eval(
      `#${n} input`,
      (e, t) => {
        // Typed as a paste: the whole text in one input event, then one more character.
        e.focus();
        e.value = t;
        e.dispatchEvent(new Event("input", { bubbles: true }));
      },
      t,
    );
    await page.keyboard.sendCharacter("ß");
  }
  // Every box shows what the logic holds for it, whatever it made of the text.
  const abweichend = await page.evaluate((felder) => {
    const a = window.kurslotse.k.ansicht("TForm1", false);
    return felder.filter((n) => document.querySelector(`#${n} input`).value !== a[n].text);
  }, felder);
  assert.deepEqual(abweichend, []);
  await page.close();
});

// The module's file is compiled while it arrives (start.js) and fetched once;
// where that compile fails, the page loads the module itself and still starts.
await Fall("Modul: einmal geladen, schon beim Laden übersetzt; scheitert das, lädt die Seite es selbst", async () => {
  const faelle = [
    ["früh übersetzt", null, true],
    ["Übersetzen in start.js scheitert", () => {
      WebAssembly.compileStreaming = () => Promise.reject(new Error("kein Übersetzen"));
    }, false],
  ];
  for (const [name, vorher, frueh] of faelle) {
    // A fresh profile each time: no service worker answers from a cache.
    const kontext = await browser.createBrowserContext();
    const page = await kontext.newPage();
    const wasm = [];
    page.on("request", (r) => {
      if (r.url().endsWith(".wasm")) wasm.push(r.url().replace(origin, ""));
    });
    page.on("pageerror", (e) => konsole.push(String(e)));
    if (vorher) await page.evaluateOnNewDocument(vorher);
    await page.goto(origin + "/", { waitUntil: "load" });
    await page.waitForSelector("body.bereit", { timeout: 30000 });
    const genommen = await page.evaluate(async () => {
      const m = await window.kurslotseWasm?.modul.catch(() => null);
      return m instanceof WebAssembly.Module;
    });
    assert.equal(genommen, frueh, `${name}: Modul aus start.js`);
    assert.deepEqual(wasm, frueh ? ["/kurslotse.wasm"] : ["/kurslotse.wasm", "/kurslotse.wasm"], `${name}: Abrufe`);
    await kontext.close();
  }
});

await Fall("Keine Anfrage außerhalb der Seite, keine Konsolenfehler", async () => {
  assert.ok(anfragen.length > 5, "keine Anfragen aufgezeichnet");
  assert.deepEqual(fremd, []);
  assert.deepEqual(konsole, []);
});

await browser.close();
server.close();
rmSync(arbeit, { recursive: true, force: true });
if (fehler.length > 0) {
  console.log(`\n${fehler.length} Fall/Fälle fehlgeschlagen: ${fehler.join("; ")}`);
  process.exit(1);
}
console.log("\nAlle Seitentests bestanden.");
