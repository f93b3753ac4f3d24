// The page on phones (the narrowest at 320 px), tablets and a laptop, in
// Debian's chromium with touch emulation: at each size a whole planning by taps only, the check (its
// messages and hours the desktop's for the saved file), the name entry and the
// sheet with its barcode read back by zbarimg, the grade estimation, save and
// open; at every step nothing wider than the screen, every control it uses on
// screen and not covered; in the small-screen layout every control at least
// 44 × 44 CSS pixels and every field's text at least 16 px; the first screen
// compared with its stored picture (renewed with KURSLOTSE_REFERENZEN_ERNEUERN=1).
// Usage: node mobil_test.mjs <site dir> <native build dir>
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { basename, dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import puppeteer from "puppeteer-core";
import { Dienen } from "../dienen.mjs";

const [siteArg, buildArg] = process.argv.slice(2);
if (!siteArg || !buildArg) {
  console.error("Aufruf: node mobil_test.mjs <Seitenverzeichnis> <Build-Verzeichnis>");
  process.exit(2);
}
const site = resolve(siteArg);
const HIER = dirname(fileURLToPath(import.meta.url));
const REFERENZEN = join(HIER, "referenzen");
const ERNEUERN = process.env.KURSLOTSE_REFERENZEN_ERNEUERN === "1";
const STUFE = join(resolve(buildArg), "src/stufe/kurslotse-stufe");
const CHROMIUM = process.env.KL_CHROMIUM ?? "/usr/bin/chromium";
for (const p of [join(site, "index.html"), STUFE, CHROMIUM]) {
  if (!existsSync(p)) {
    console.error(`FEHLT: ${p}`);
    process.exit(1);
  }
}

const GROESSEN_ALLE = [
  { name: "telefon-schmal", width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, klein: true },
  { name: "telefon-hoch", width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, klein: true },
  { name: "telefon-quer", width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, klein: true },
  { name: "tablet-hoch", width: 768, height: 1024, deviceScaleFactor: 2, isMobile: true, klein: true },
  { name: "tablet-quer", width: 1024, height: 768, deviceScaleFactor: 2, isMobile: true, klein: false },
  { name: "laptop", width: 1280, height: 800, deviceScaleFactor: 1, isMobile: false, klein: false },
];
// KURSLOTSE_GROESSE=telefon-quer runs that size alone (when looking into one).
const GROESSEN = process.env.KURSLOTSE_GROESSE ? GROESSEN_ALLE.filter((g) => g.name === process.env.KURSLOTSE_GROESSE) : GROESSEN_ALLE;

// The day the pages run on, fixed so that the pictures and the desktop's check agree.
const TAG = [13, 12, 2026];
const DATUM = TAG.map((z) => String(z).padStart(2, "0")).join(".");

const fehler = [];
async function Fall(name, f) {
  const t0 = Date.now();
  try {
    await f();
    console.log(`[  OK  ] ${name} (${Date.now() - t0} ms)`);
  } catch (e) {
    fehler.push(name);
    console.log(`[FEHLER] ${name}\n${e?.stack ?? e}`);
  }
}

const arbeit = mkdtempSync(join(tmpdir(), "kurslotse-mobil-"));
const server = await Dienen(site, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
// A browser of its own for each page: its own storage (the remembered layout),
// downloads and keyboard focus, nothing left over from the size before.
const BrowserStarten = () =>
  puppeteer.launch({
  executablePath: CHROMIUM,
  headless: true,
  userDataDir: mkdtempSync(join(arbeit, "profil-")),
  args: [
    "--no-sandbox",
    "--disable-gpu",
    "--disable-quic",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--hide-scrollbars",
  ],
  });
const konsole = [];

async function NeueSeite(g) {
  const browser = await BrowserStarten();
  const context = { close: () => browser.close() };
  const page = await browser.newPage();
  await page.setViewport({ width: g.width, height: g.height, deviceScaleFactor: g.deviceScaleFactor, isMobile: g.isMobile, hasTouch: true });
  await page.evaluateOnNewDocument((tag) => {
    // As a browser without the File System Access API: saving is a download.
    delete window.showSaveFilePicker;
    // The fixed day, at 9.30.
    const Echt = Date;
    const fest = new Echt(tag[2], tag[1] - 1, tag[0], 9, 30).getTime();
    window.Date = class extends Echt {
      constructor(...a) {
        super(...(a.length > 0 ? a : [fest]));
      }
      static now() {
        return fest;
      }
    };
  }, TAG);
  page.on("console", (m) => {
    if (m.type() === "error") konsole.push(`${g.name}: ${m.text()}`);
  });
  page.on("pageerror", (e) => konsole.push(`${g.name}: ${e}`));
  page.on("dialog", (d) => void d.accept());
  const ablage = mkdtempSync(join(arbeit, "download-"));
  const cdp = await browser.target().createCDPSession();
  const ablegen = (ordner) => cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: ordner, eventsEnabled: true });
  await ablegen(ablage);
  await page.goto(origin + "/", { waitUntil: "load" });
  await page.waitForSelector("body.bereit", { timeout: 30000 });
  await page.evaluate(() => document.fonts.ready);
  // The page the keys go to (the browser types into the page in front only).
  await page.bringToFront();
  // A fresh folder for the next download (the browser may reuse a name it saw).
  const neueAblage = async () => {
    const d = mkdtempSync(join(arbeit, "download-"));
    await ablegen(d);
    return d;
  };
  return { page, ablage, context, neueAblage };
}

async function Heruntergeladen(ablage, vorher = new Set()) {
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

// Nothing wider than the screen: the page never scrolls sideways.
async function OhneQuerRollen(page, wo) {
  const [sw, cw] = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.clientWidth]);
  assert.ok(sw <= cw, `${wo}: Seite ${sw} px breit bei ${cw} px Bildschirm`);
}

// A tap on a control as a finger does it: brought into view as the browser
// scrolls, its middle on screen and not covered by anything else, then tapped.
async function Tippen(page, auswahl, tippen = true) {
  const e = await page.$(auswahl);
  assert.ok(e, `${auswahl} fehlt`);
  await e.evaluate((x) => x.scrollIntoView({ block: "center", inline: "center" }));
  const lage = await e.evaluate((x) => {
    const r = x.getBoundingClientRect();
    const mx = r.left + r.width / 2;
    const my = r.top + r.height / 2;
    const w = document.documentElement.clientWidth;
    const h = document.documentElement.clientHeight;
    const oben = document.elementFromPoint(mx, my);
    return {
      sichtbar: r.width > 0 && r.height > 0,
      drauf: mx >= 0 && my >= 0 && mx <= w && my <= h,
      frei: oben === x || x.contains(oben) || (oben !== null && oben.contains(x) && oben.tagName === "LABEL"),
      oben: oben ? `${oben.tagName}#${oben.id}.${oben.className}` : "nichts",
    };
  });
  assert.ok(lage.sichtbar, `${auswahl} nicht sichtbar`);
  assert.ok(lage.drauf, `${auswahl} nicht auf dem Bildschirm`);
  assert.ok(lage.frei, `${auswahl} verdeckt von ${lage.oben}`);
  if (tippen) {
    await e.tap();
    await page.evaluate(() => window.kurslotse?.hinweise);
  }
}

// A choice box: where a finger reaches it, its item picked as in the phone's
// own list (that list is the browser's, outside the page: not tapped open here,
// it would keep the keyboard).
async function Waehlen(page, steuer, text) {
  const sel = `#${steuer} select`;
  await Tippen(page, sel, false);
  const gewaehlt = await page.select(sel, text);
  assert.deepEqual(gewaehlt, [text], `${steuer}: "${text}" nicht wählbar`);
  // The guidance follows the choice a moment later, as a student sees it.
  await page.evaluate(() => window.kurslotse.hinweise);
}

const T = (steuer, text) => ({ art: "T", steuer, text });
const H = (steuer) => ({ art: "H", steuer });
const PLANUNG = [
  T("Schwerpunkt", "Fremdsprachlicher Schwerpunkt"),
  T("WahlFS1", "Englisch (ab 5)"),
  T("WahlFS2", "Französisch (ab 7)"),
  T("WahlNW1", "Biologie"),
  T("WahlGW", "Sozialwiss."),
  T("WahlEt", "Philosophie"),
  T("WahlKM", "Musik"),
  T("PKEntBox", "Pro.ku. + Wa.fa."),
  T("WahlPK", "Podcast"),
  T("WahlWa1", "Geschichte"),
  T("WahlWa2", "Physik"),
  T("WahlVK10", "VK Mathem."),
  T("VK12JNBox", "ja"),
  T("WahlVK30", "VK Deutsch"),
  T("AbiFS1", "LK A"),
  T("AbiDeu", "LK B"),
  T("AbiNW1", "3. Abifach, schriftlich"),
  T("AbiGW", "4. Abifach, mündlich"),
  H("NW1BoxSchriftl"),
  H("GWBoxSchriftl"),
  H("Wa2BoxSchriftl"),
  T("AbwEtBox", "nach Q2.1"),
  T("LitJNBox", "vok.prak. GK"),
];

const Text = (page, id) => page.$eval(`#${id}`, (e) => ("value" in e && e.tagName !== "BUTTON" ? e.value : e.textContent));
const Offen = (page, fenster) => page.$eval(`section[data-fenster="${fenster}"]`, (e) => !e.hidden);

function Stufe(datei) {
  const ordner = mkdtempSync(join(arbeit, "stufe-"));
  writeFileSync(join(ordner, "a.abi"), readFileSync(datei));
  let aus;
  try {
    aus = execFileSync(STUFE, ["--json", "--datum", DATUM, ordner], { encoding: "utf8" });
  } catch (e) {
    aus = e.stdout;
  }
  const j = JSON.parse(aus);
  return j.Schueler?.[0] ?? j.schueler?.[0] ?? j.Dateien?.[0] ?? Object.values(j).find(Array.isArray)?.[0];
}

function Barcode(pdf) {
  const png = join(arbeit, `seite-${Date.now()}`);
  execFileSync("pdftoppm", ["-r", "300", "-png", "-singlefile", pdf, png]);
  return execFileSync("zbarimg", ["--quiet", "--raw", `${png}.png`], { encoding: "utf8" }).trim();
}

// Controls a finger uses in the small-screen layout, and the measures each has.
function KleinMasse(page, wurzel) {
  return page.evaluate((wurzel) => {
    const w = document.querySelector(wurzel);
    if (!w) return [];
    const sichtbar = (e) => e.getClientRects().length > 0 && getComputedStyle(e).visibility !== "hidden";
    const ziele = [...w.querySelectorAll("button, select, input, textarea")].filter(sichtbar);
    return ziele.map((e) => {
      // A tick is tapped on its caption's label.
      const flaeche = e.type === "checkbox" ? e.closest("label") ?? e : e;
      const r = flaeche.getBoundingClientRect();
      const feld = e.matches("input, select, textarea");
      return {
        wer: e.closest(".steuer")?.id || e.id || e.textContent,
        breite: r.width,
        hoehe: r.height,
        schrift: feld && e.type !== "checkbox" ? parseFloat(getComputedStyle(e).fontSize) : 99,
        nurLesen: e.readOnly === true,
      };
    });
  }, wurzel);
}

function MindestmasseHalten(masse, wo) {
  const zuKlein = masse.filter((m) => !m.nurLesen && (m.breite < 44 || m.hoehe < 44)).map((m) => `${m.wer} ${m.breite.toFixed(0)}×${m.hoehe.toFixed(0)}`);
  assert.deepEqual(zuKlein, [], `${wo}: Tippziele unter 44 × 44 px`);
  const kleineSchrift = masse.filter((m) => m.schrift < 16).map((m) => `${m.wer} ${m.schrift}px`);
  assert.deepEqual(kleineSchrift, [], `${wo}: Feldtext unter 16 px`);
}

// The first screen against its stored picture, compared in the browser's own
// decoder: at most a few pixels may differ (text anti-aliasing).
async function BildVergleichen(page, name) {
  const bild = await page.screenshot({ type: "png" });
  mkdirSync(REFERENZEN, { recursive: true });
  const datei = join(REFERENZEN, `${name}.png`);
  if (ERNEUERN || !existsSync(datei)) {
    if (!ERNEUERN) throw new Error(`Referenzbild ${datei} fehlt (mit KURSLOTSE_REFERENZEN_ERNEUERN=1 anlegen)`);
    writeFileSync(datei, bild);
    return;
  }
  const vergleich = await page.evaluate(
    async (a, b) => {
      const laden = async (d) => {
        const i = new Image();
        i.src = `data:image/png;base64,${d}`;
        await i.decode();
        const c = document.createElement("canvas");
        c.width = i.naturalWidth;
        c.height = i.naturalHeight;
        const g = c.getContext("2d");
        g.drawImage(i, 0, 0);
        return g.getImageData(0, 0, c.width, c.height);
      };
      const [x, y] = [await laden(a), await laden(b)];
      if (x.width !== y.width || x.height !== y.height) return { groesse: `${x.width}×${x.height} statt ${y.width}×${y.height}` };
      let anders = 0;
      for (let i = 0; i < x.data.length; i += 4) {
        const d = Math.max(...[0, 1, 2].map((k) => Math.abs(x.data[i + k] - y.data[i + k])));
        if (d > 48) ++anders;
      }
      return { anders, alle: x.width * x.height };
    },
    Buffer.from(bild).toString("base64"),
    readFileSync(datei).toString("base64"),
  );
  if (vergleich.groesse || vergleich.anders > vergleich.alle * 0.002) {
    const neu = join(arbeit, `${name}-neu.png`);
    writeFileSync(neu, bild);
    throw new Error(`Bild ${name} weicht ab: ${vergleich.groesse ?? `${vergleich.anders} von ${vergleich.alle} Pixeln`} (neu: ${neu})`);
  }
}

for (const g of GROESSEN) {
  await Fall(`${g.name} ${g.width} × ${g.height}: planen, prüfen, Wahlzettel, Noten, speichern und öffnen durch Tippen`, async () => {
    const { page, ablage, context, neueAblage } = await NeueSeite(g);
    const wo = `${g.name}`;
    assert.equal(await page.evaluate(() => document.body.classList.contains("klein")), g.klein, `${wo}: falsche Ansicht`);
    await OhneQuerRollen(page, wo);
    await BildVergleichen(page, g.name);
    // The classic window: whole on screen at its scale, never drifting on a resize.
    if (!g.klein) {
      const r = await page.$eval("#buehne > .flaeche", (e) => {
        const b = e.getBoundingClientRect();
        return { rechts: b.right, unten: b.bottom };
      });
      assert.ok(r.rechts <= g.width + 0.5 && r.unten <= g.height + 0.5, `${wo}: Hauptfenster ragt hinaus (${r.rechts} × ${r.unten})`);
    }
    if (g.klein) MindestmasseHalten(await KleinMasse(page, "#klein"), `${wo} Karten`);

    // The whole planning by taps.
    for (const s of PLANUNG) {
      if (s.art === "T") await Waehlen(page, s.steuer, s.text);
      else await Tippen(page, `#${s.steuer}`);
    }
    await OhneQuerRollen(page, `${wo} nach der Planung`);

    // Saved: the desktop's check of that file is the page's.
    await Tippen(page, "#Button5");
    const datei = await Heruntergeladen(ablage);
    const d = Stufe(datei);
    assert.ok(d, "kurslotse-stufe lieferte keinen Eintrag");
    assert.equal(d.gueltig, true, `Desktop: ${d.meldungen?.join(" | ")}`);
    await Tippen(page, "#AbiFaecherPruefen");
    assert.ok(await Offen(page, "TForm2"), "Prüffenster nicht offen");
    await OhneQuerRollen(page, `${wo} Prüffenster`);
    const bericht = await Text(page, "Textfeld");
    const z = (x) => String(x).replace(".", ",");
    assert.ok(bericht.includes("Die Wahl ist nach den Berechnungen des Computers so möglich."), bericht);
    for (const m of d.meldungen) assert.ok(bericht.includes(m), `Meldung des Desktops fehlt: ${m}`);
    assert.ok(bericht.includes(`JgSt EF: ${z(d.StdEF)} Stunden   JgSt Q1: ${z(d.StdQ1)} Stunden   JgSt Q2: ${z(d.StdQ2)} Stunden`), bericht);
    if (g.klein) {
      // The report's lines wrap: nothing to pan sideways.
      const [sw, cw] = await page.$eval("#Textfeld", (e) => [e.scrollWidth, e.clientWidth]);
      assert.ok(sw <= cw, `Bericht ${sw} px breit in ${cw} px`);
      MindestmasseHalten(await KleinMasse(page, 'section[data-fenster="TForm2"]'), `${wo} Prüffenster`);
    }

    // Name entry and the sheet, its barcode read back.
    await Tippen(page, "#Wahlzetteldrucken");
    if (await page.$eval("#OKBut", (e) => e.disabled)) await Tippen(page, "#ZweiteFSSek1Box");
    assert.equal(await page.$eval("#OKBut", (e) => e.disabled), false, "Drucken bleibt gesperrt");
    const alternativen = await page.$$eval("#AlternativPKCombo select option", (l) => l.map((o) => o.textContent));
    await Waehlen(page, "AlternativPKCombo", alternativen.at(-1));
    for (const [feld, name] of [["VornameEdit", "Jana"], ["NachnameEdit", "Beispiel"]]) {
      await Tippen(page, `#${feld}`);
      // A phone's keyboard hands the page text, not key presses.
      for (const c of name) await page.keyboard.sendCharacter(c);
      const drin = await page.evaluate(() => document.activeElement?.id);
      assert.equal(await Text(page, feld), name, `${feld}: getippt in ${drin}`);
    }
    if (g.klein) MindestmasseHalten(await KleinMasse(page, 'section[data-fenster="TForm2"]'), `${wo} Namenseingabe`);
    await Tippen(page, "#OKBut");
    await page.waitForSelector("#zettel-ansicht", { timeout: 30000 }).catch(async (e) => {
      throw new Error(`${e.message}; Hinweis: "${await Text(page, "HilfeLab")}"`);
    });
    await page.waitForFunction(() => (window.kurslotse.letzterZettel?.length ?? 0) > 1000);
    const vorDownload = new Set(readdirSync(ablage));
    await Tippen(page, "#ZettelHerunterladen");
    const pdf = await Heruntergeladen(ablage, vorDownload);
    assert.match(Barcode(pdf), /BeispJana/, "Namen fehlen im Strichcode");
    await Tippen(page, "#ZettelSchliessen");
    await OhneQuerRollen(page, `${wo} nach dem Wahlzettel`);

    // The grade estimation: marks by the point buttons, the result with its picture.
    if (!(await Offen(page, "TForm2"))) await Tippen(page, "#AbiFaecherPruefen");
    await Tippen(page, "#NotenBerechnungBut");
    assert.ok(await Offen(page, "TForm4"), "Notenfenster nicht offen");
    await OhneQuerRollen(page, `${wo} Notenfenster`);
    await Tippen(page, "#EingabeStartBut");
    const punkte = [11, 9, 13, 7, 10, 12, 8, 14, 6, 15];
    if (g.klein) {
      // A points choice per course and half-year: the marker and the point buttons are not needed.
      assert.equal(await page.$eval("#Zeichenflaeche", (e) => e.getClientRects().length), 0, "Tabelle statt Formular");
      const zellen = await page.$$eval("#notenformular select", (l) => l.map((e) => e.id));
      assert.ok(zellen.length >= 40, `nur ${zellen.length} Notenfelder`);
      for (const [i, id] of zellen.entries()) {
        await Tippen(page, `#${id}`, false);
        await page.select(`#${id}`, String(punkte[i % punkte.length]));
      }
      // Each choice shows the mark the logic stored, not only what the finger picked.
      const gewaehlt = await page.$$eval("#notenformular select", (l) => l.map((e) => e.value));
      assert.deepEqual(gewaehlt, zellen.map((_, i) => String(punkte[i % punkte.length])));
      assert.match(await page.$eval("#notenergebnis", (e) => e.textContent), /keine fehlenden Noten/);
    }
    for (let i = 0; i < 200 && (await page.$eval("#AbiturNoteBerechnenBut", (e) => e.disabled)); ++i) {
      await Tippen(page, `#P${punkte[i % punkte.length]}But`);
    }
    if (g.klein) MindestmasseHalten(await KleinMasse(page, 'section[data-fenster="TForm4"]'), `${wo} Notenfenster`);
    await Tippen(page, "#AbiturNoteBerechnenBut");
    // The result may come with a message of the logic's: read and closed by its OK.
    const meldungen = [];
    while (await page.$(".meldung-hinter")) {
      meldungen.push(await page.$eval(".meldung p", (e) => e.textContent));
      await Tippen(page, ".meldung-ok");
    }
    const bild = await page.evaluate(async () => {
      const e = ["FreudeImage", "TrauerImage"].map((n) => document.getElementById(n)).find((x) => x && !x.hidden);
      if (!e) return null;
      const url = /url\("?([^")]+)"?\)/.exec(getComputedStyle(e).backgroundImage)?.[1];
      if (!url) return { id: e.id, url: null };
      const i = new Image();
      i.src = url;
      await i.decode();
      return { id: e.id, url, breite: i.naturalWidth };
    });
    assert.ok(bild && bild.url && bild.breite > 0, `Bild nach der Berechnung: ${JSON.stringify(bild)}`);
    if (g.klein) {
      // The result as text under the cards, the picture below it.
      const ergebnis = await page.$eval("#notenergebnis", (e) => e.textContent);
      assert.match(ergebnis, /^Abitur (nicht )?bestanden/, ergebnis);
      const [ende, bildOben] = await page.evaluate(() => [
        document.getElementById("notenergebnis").getBoundingClientRect().bottom,
        [...document.querySelectorAll("#FreudeImage, #TrauerImage")].find((e) => !e.hidden).getBoundingClientRect().top,
      ]);
      assert.ok(bildOben >= ende - 1, `Bild (${bildOben}) nicht unter dem Ergebnis (${ende})`);
    }
    await Tippen(page, "#SchliessBut");

    // Saved with the marks and opened again: the same planning. The check
    // window is closed first (on a small screen it covers the planner).
    if (await Offen(page, "TForm2")) await Tippen(page, "#OKButton");
    const kennung = await Text(page, "KennungsLab");
    const zweiteAblage = await neueAblage();
    await Tippen(page, "#Button5");
    const wieder = await Heruntergeladen(zweiteAblage);
    assert.equal(readFileSync(wieder).length, 920);
    // The first file (no names, no marks) opened: the page holds its record.
    assert.notEqual(await page.evaluate(() => Array.from(window.kurslotse.k.satz()).join()), [...readFileSync(datei)].join());
    const [wahl] = await Promise.all([page.waitForFileChooser(), Tippen(page, "#Button3")]);
    await wahl.accept([datei]);
    await page.waitForFunction((b) => Array.from(window.kurslotse.k.satz()).join() === b, {}, [...readFileSync(datei)].join());
    assert.equal(await Text(page, "KennungsLab"), kennung);
    await OhneQuerRollen(page, `${wo} am Ende`);
    await context.close();
  });
}

await Fall("Die Wahl der Ansicht bleibt, der Knopf wechselt sie; nach dem Drehen keine Drift", async () => {
  const g = GROESSEN_ALLE.find((x) => x.name === "telefon-hoch");
  const { page, context } = await NeueSeite(g);
  assert.equal(await page.evaluate(() => document.body.classList.contains("klein")), true);
  await Tippen(page, "#AnsichtWechseln");
  assert.equal(await page.evaluate(() => document.body.classList.contains("klein")), false, "Knopf schaltet nicht um");
  // Every control keeps its one element: the same ids in either layout, none twice.
  const doppelt = await page.evaluate(() => {
    const ids = [...document.querySelectorAll("[id]")].map((e) => e.id);
    return ids.filter((x, i) => ids.indexOf(x) !== i);
  });
  assert.deepEqual(doppelt, []);
  await OhneQuerRollen(page, "klassisch auf dem Telefon");
  await page.reload({ waitUntil: "load" });
  await page.waitForSelector("body.bereit");
  assert.equal(await page.evaluate(() => document.body.classList.contains("klein")), false, "Wahl nicht gemerkt");
  // Rotated to landscape and back: the same scale as at the start.
  const massstab = async () => {
    await page.evaluate(() => new Promise((f) => requestAnimationFrame(() => requestAnimationFrame(f))));
    return page.$eval("#buehne > .flaeche", (e) => e.getBoundingClientRect().width / e.offsetWidth);
  };
  const vorher = await massstab();
  assert.ok(Math.abs(vorher - g.width / 1280) < 0.01, `Maßstab ${vorher} auf ${g.width} px`);
  for (let i = 0; i < 3; ++i) {
    await page.setViewport({ ...g, width: g.height, height: g.width, hasTouch: true });
    const quer = await massstab();
    assert.ok(Math.abs(quer - g.width / 800) < 0.01, `Maßstab quer ${quer}`);
    await OhneQuerRollen(page, "quer");
    await page.setViewport({ ...g, hasTouch: true });
    const hoch = await massstab();
    assert.ok(Math.abs(hoch - vorher) < 1e-6, `Maßstab nach dem Drehen ${hoch} statt ${vorher}`);
  }
  await Tippen(page, "#AnsichtWechseln");
  assert.equal(await page.evaluate(() => document.body.classList.contains("klein")), true);
  await context.close();
});

// The guidance on a phone: each message of the status panel stands under the
// card of every row it concerns, and under a choice list each item that would
// add a message, with it (a phone's list shows no tooltip). The classic
// layout shows neither.
await Fall("Kleine Ansicht: Meldungen der Wahlhilfe unter ihrer Karte, markierte Einträge unter ihrer Liste", async () => {
  const g = GROESSEN_ALLE[0];
  const { page, context } = await NeueSeite(g);
  const karteVon = (steuer) =>
    page.evaluate((n) => window.kurslotse.k.beschreibung("TForm1").steuer.find((s) => s.name === n).klein.gruppe, steuer);
  const unterKarten = () =>
    page.$$eval("#klein .karte", (k) =>
      Object.fromEntries(
        k.map((x) => [x.dataset.gruppe, [...x.querySelectorAll(":scope > .karten-hinweise p")].map((p) => p.textContent)]),
      ),
    );
  // What the items' marks say, and what stands under their lists.
  const eintraege = () =>
    page.evaluate(() =>
      [...document.querySelectorAll("#klein .auswahl select")]
        .map((l) => ({
          steuer: l.parentElement.id,
          markiert: [...l.options].filter((o) => o.classList.contains("gewarnt")).map((o) => `${o.textContent}: ${o.title}`),
          darunter: [...document.querySelectorAll(`.eintrag-hinweise[data-steuer="${l.parentElement.id}"] p`)].map(
            (p) => p.textContent,
          ),
        }))
        .filter((e) => e.markiert.length > 0 || e.darunter.length > 0),
    );
  // Where each message stands: the cards by message.
  const kartenJeMeldung = (karten) => {
    const m = {};
    for (const [g, l] of Object.entries(karten)) for (const t of l) (m[t] ??= []).push(g);
    return m;
  };
  // Calm: a message that reads every Abitur field stands once, under the last
  // card with one (the first elective's), not under nearly every card.
  const wa1 = await karteVon("WahlWa1");
  const amAnfang = kartenJeMeldung(await unterKarten());
  assert.deepEqual(amAnfang["Es fehlt der LK 1."], [wa1], JSON.stringify(amAnfang));
  for (const [m, g] of Object.entries(amAnfang)) assert.ok(g.length <= 3, `${m} unter ${g.join(", ")}`);
  for (const s of PLANUNG) {
    if (s.art === "T") await Waehlen(page, s.steuer, s.text);
    else await Tippen(page, `#${s.steuer} input`);
  }
  assert.equal(await Text(page, "WahlhilfeBut"), "Laufbahn gültig");
  assert.deepEqual(Object.values(await unterKarten()).flat(), [], "gültig: keine Meldung unter den Karten");
  // The same language as second foreign language and as elective: a conflict of both rows.
  await Waehlen(page, "WahlWa1", "Französisch (ab 7)");
  const meldungen = await page.$$eval("#WahlhilfeListe option", (o) => o.map((x) => x.textContent));
  assert.ok(meldungen.length > 0, "keine Meldung");
  const karten = await unterKarten();
  for (const m of meldungen) assert.ok(Object.values(karten).flat().includes(m), `${m} unter keiner Karte`);
  assert.ok(karten[wa1].length > 0, `nichts unter der Karte ${wa1}`);
  // The elective checked against every row above it: under its own card alone.
  assert.deepEqual(kartenJeMeldung(karten)["Das Wahlfach wurde bereits weiter oben gewählt."], [wa1]);
  for (const m of karten[wa1]) assert.ok(meldungen.includes(m), m);
  // Cards without a row or Abitur field (the hours, the infos) carry no message.
  for (const g of ["Stunden", "Infos"]) assert.deepEqual(karten[g], [], `Karte ${g}`);
  const markiert = await eintraege();
  assert.ok(markiert.length > 0, "kein markierter Eintrag");
  for (const e of markiert) assert.deepEqual(e.darunter, e.markiert, e.steuer);
  await MindestmasseHalten(await KleinMasse(page, "#klein"), "Wahlhilfe klein");
  // The classic window: its panel and tooltips, nothing under the controls.
  await Tippen(page, "#AnsichtWechseln");
  assert.equal(await page.$$eval(".karten-hinweise, .eintrag-hinweise", (t) => t.length), 0, "klassisch");
  await Tippen(page, "#AnsichtWechseln");
  assert.deepEqual(await unterKarten(), karten, "wieder klein");
  await context.close();
});

await Fall("Als Datei geöffnet oder ohne Server: eine deutsche Erklärung statt ewigen Ladens", async () => {
  const browser = await BrowserStarten();
  const context = { close: () => browser.close() };
  const page = await browser.newPage();
  await page.goto(`file://${join(site, "index.html")}`, { waitUntil: "load" });
  await page.waitForFunction(() => document.getElementById("laden")?.classList.contains("fehler"), { timeout: 10000 });
  assert.match(await page.$eval("#laden", (e) => e.textContent), /nur über einen Webserver/);
  // The server gone while the page starts: the planner's module cannot be fetched.
  await page.setRequestInterception(true);
  page.on("request", (r) => (r.url().endsWith(".wasm") ? r.abort("internetdisconnected") : r.continue()));
  await page.goto(origin + "/", { waitUntil: "load" });
  await page.waitForFunction(() => document.getElementById("laden")?.classList.contains("fehler"), { timeout: 20000 });
  const text = await page.$eval("#laden", (e) => e.textContent);
  assert.match(text, /^Kurslotse konnte nicht gestartet werden\. /);
  assert.ok(!text.startsWith("TypeError"), text);
  await context.close();
});

// The start errors above are meant; other console errors are not.
await Fall("Keine Konsolenfehler", async () => {
  assert.deepEqual(
    konsole.filter((m) => !/internetdisconnected|ERR_INTERNET_DISCONNECTED|Failed to fetch|wasm|WebAssembly/i.test(m)),
    [],
  );
});

server.close();
rmSync(arbeit, { recursive: true, force: true });
if (fehler.length > 0) {
  console.log(`\n${fehler.length} Fall/Fälle fehlgeschlagen: ${fehler.join("; ")}`);
  process.exit(1);
}
console.log("\nAlle Tests auf Telefon und Tablet bestanden.");
