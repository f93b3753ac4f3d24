// The page for students who do not see it or use no mouse, in a real browser
// (Debian's chromium, headless, driven by puppeteer-core):
// - axe-core on every window and panel (the guidance's too), student and
//   teacher mode: no violation of impact critical, serious or moderate;
// - a whole planning with the keyboard only, reading the browser's
//   accessibility tree: every control has a name, every control of the grid
//   names its row; the check report and the guidance's status are read out
//   through a live region; the windows close with Escape and F6 leads from
//   one window to the next.
// Usage: node barriere_test.mjs <site dir> <normal build dir>
import assert from "node:assert/strict";
import { mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join, resolve } from "node:path";
import axe from "axe-core";
import { Dienen } from "../dienen.mjs";
import {
  Beobachten,
  BrowserStarten,
  CHROMIUM,
  DatumText,
  Faelle,
  JahrgangAnlegen,
  jahrgangProgramm,
  Vorhanden,
} from "./gemeinsam.mjs";

const [siteArg, buildArg] = process.argv.slice(2);
if (!siteArg || !buildArg) {
  console.error("Aufruf: node barriere_test.mjs <Seitenverzeichnis> <Build-Verzeichnis>");
  process.exit(2);
}
const site = resolve(siteArg);
// A year group for the teachers' windows, as the year-group browser test makes it.
const build = resolve(buildArg);
Vorhanden([join(site, "index.html"), CHROMIUM, jahrgangProgramm(build)]);

const { fehler, Fall } = Faelle();

const arbeit = mkdtempSync(join(tmpdir(), "kurslotse-barriere-"));
const server = await Dienen(site, 0);
const origin = `http://127.0.0.1:${server.address().port}`;
const browser = await BrowserStarten(join(arbeit, "profil"));
const konsole = [];
const fremd = [];
const sitzungen = new WeakMap(); // a page's debugging-protocol session, for Knoten

// A desktop screen, or a phone (the page then shows the small-screen layout: cards).
const SCHIRM = { width: 1280, height: 800 };
const TELEFON = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };

async function NeueSeite(pfad = "/", schirm = SCHIRM) {
  const page = await browser.newPage();
  await page.setViewport(schirm);
  Beobachten(page, origin, { konsole, fremd });
  await page.goto(origin + pfad, { waitUntil: "load" });
  await page.waitForSelector("body.bereit", { timeout: 30000 });
  await page.evaluate(() => window.kurslotse.ressourcen);
  // axe through the debugging protocol: the page's content security policy stays as it is.
  await page.evaluate(axe.source);
  return page;
}

// axe on the page as it stands: every violation of impact moderate or worse, with where.
const SCHWER = new Set(["critical", "serious", "moderate"]);
async function AxePruefen(page, wo) {
  const ergebnis = await page.evaluate(async () => {
    // The rules of WCAG 2.1 A and AA and axe's best practices.
    const r = await window.axe.run(document, {
      resultTypes: ["violations"],
      runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa", "best-practice"] },
    });
    return r.violations.map((v) => ({
      id: v.id,
      impact: v.impact,
      hilfe: v.help,
      stellen: v.nodes.map((n) => `${n.target.join(" ")}: ${n.failureSummary?.split("\n").slice(1, 2).join("")}`),
    }));
  });
  const schwer = ergebnis.filter((v) => SCHWER.has(v.impact));
  assert.deepEqual(
    schwer.map((v) => `${v.impact} ${v.id} (${v.hilfe}): ${v.stellen.slice(0, 8).join(" | ")}${v.stellen.length > 8 ? ` … (${v.stellen.length})` : ""}`),
    [],
    `axe auf ${wo}`,
  );
}

const Sichtbar = (page, fenster) => page.$eval(`section[data-fenster="${fenster}"]`, (e) => !e.hidden);

// A valid planning for the windows behind the check, set through the page's events.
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
  ["NW1BoxSchriftl", null],
  ["GWBoxSchriftl", null],
  ["Wa2BoxSchriftl", null],
  ["AbwEtBox", "nach Q2.1"],
  ["LitJNBox", "vok.prak. GK"],
];

async function Planen(page) {
  for (const [steuer, text] of PLANUNG) {
    if (text === null) await page.click(`#${steuer} input`);
    else assert.deepEqual(await page.select(`#${steuer} select`, text), [text], `${steuer}: ${text}`);
  }
}

await Fall("axe: Hauptfenster, Ersatzfach-Tafel, Prüffenster, Namenseingabe, Infofenster, Notenfenster, Meldungen", async () => {
  const page = await NeueSeite();
  await AxePruefen(page, "Hauptfenster (leer)");
  // The guidance's panel with its messages, one of them selected.
  await page.click("#WahlhilfeBut");
  assert.equal(await page.$eval("#WahlhilfePanel", (e) => e.hidden), false);
  await page.$eval("#WahlhilfeListe", (l) => {
    l.selectedIndex = 0;
    l.dispatchEvent(new Event("change"));
  });
  await AxePruefen(page, "Hinweise beim Wählen");
  await page.click("#WahlhilfeSchliessenBut");
  await page.click("#ErsatzfachBut");
  assert.equal(await page.$eval("#ErsatzfachPanel", (e) => e.hidden), false);
  await AxePruefen(page, "Ersatzfach-Tafel");
  await page.click("#ErsatzfachLoeschen");
  // An invalid course path: the report lists what is missing.
  await page.click("#AbiFaecherPruefen");
  assert.ok(await Sichtbar(page, "TForm2"));
  await AxePruefen(page, "Prüffenster (ungültige Laufbahn)");
  await page.click("#OKButton");
  await Planen(page);
  await AxePruefen(page, "Hauptfenster (ganze Planung)");
  await page.click("#AbiFaecherPruefen");
  await AxePruefen(page, "Prüffenster (gültige Laufbahn)");
  await page.click("#Wahlzetteldrucken");
  assert.equal(await page.$eval("#NameneingabePanel", (e) => e.hidden), false);
  await AxePruefen(page, "Namenseingabe");
  await page.click("#ZurueckBut");
  if (!(await Sichtbar(page, "TForm2"))) await page.click("#AbiFaecherPruefen");
  await page.click("#NotenBerechnungBut");
  assert.ok(await Sichtbar(page, "TForm4"));
  await AxePruefen(page, "Notenfenster");
  await page.click("#EingabeStartBut");
  await AxePruefen(page, "Notenfenster (Eingabe)");
  for (let i = 0; i < 200 && (await page.$eval("#AbiturNoteBerechnenBut", (e) => e.disabled)); ++i) {
    await page.click(`#P${[11, 8, 13, 6, 9][i % 5]}But`);
  }
  await page.click("#AbiturNoteBerechnenBut");
  await page.waitForSelector(".meldung-hinter", { timeout: 500 }).catch(() => null);
  await AxePruefen(page, "Notenfenster (Ergebnis)");
  while (await page.$(".meldung-ok")) await page.click(".meldung-ok");
  await page.click("#NotenLoeschenBut");
  await page.waitForSelector("#Rueckfrage");
  await AxePruefen(page, "Rückfrage");
  await page.click("#RueckfrageNein");
  await page.click("#SchliessBut");
  for (const knopf of await page.$$eval("#InfoPanel button", (l) => l.map((k) => k.id))) {
    await page.click(`#${knopf}`);
    assert.ok(await Sichtbar(page, "TForm3"), knopf);
    await AxePruefen(page, `Infofenster (${knopf})`);
    await page.keyboard.press("Escape");
    assert.equal(await Sichtbar(page, "TForm3"), false, `${knopf}: Escape schließt das Infofenster nicht`);
  }
  await page.close();
});

// The small-screen layout: the same controls in cards, the windows as sheets;
// the same rules, and Tab meets a name at every stop.
await Fall("axe und Tastatur in der Ansicht für kleine Bildschirme", async () => {
  let page = await NeueSeite("/", TELEFON);
  assert.ok(await page.evaluate(() => document.body.classList.contains("klein")), "keine Kartenansicht");
  await AxePruefen(page, "Karten (leer)");
  await Planen(page);
  await AxePruefen(page, "Karten (ganze Planung)");
  await page.click("#ErsatzfachBut");
  await AxePruefen(page, "Karten mit Ersatzfach-Tafel");
  await page.click("#ErsatzfachLoeschen");
  await page.click("#AbiFaecherPruefen");
  assert.ok(await Sichtbar(page, "TForm2"));
  await AxePruefen(page, "Prüffenster (klein)");
  await page.click("#NotenBerechnungBut");
  assert.ok(await Sichtbar(page, "TForm4"));
  await AxePruefen(page, "Notenfenster (klein)");
  await page.click("#SchliessBut");
  await page.click('section[data-fenster="TForm2"] #OKButton');
  await page.click("#VersetzungBut");
  assert.ok(await Sichtbar(page, "TForm3"));
  await AxePruefen(page, "Infofenster (klein)");
  await page.keyboard.press("Escape");
  assert.equal(await Sichtbar(page, "TForm3"), false, "Escape schließt das Infofenster nicht");
  await page.close();
  // Tab through the cards from the top: every stop named, until the page ends.
  page = await NeueSeite("/", TELEFON);
  await page.evaluate(() => document.activeElement?.blur());
  let halte = 0;
  for (let i = 0; i < 300; ++i) {
    await page.keyboard.press("Tab");
    const h = await page.evaluateHandle(() => document.activeElement);
    if (await h.evaluate((x) => x === document.body)) break;
    const n = await Knoten(page, h);
    const id = await h.evaluate((x) => x.closest("[id]")?.id ?? x.tagName);
    assert.ok(n.name, `Tab-Halt ${id} ohne Namen`);
    ++halte;
  }
  assert.ok(halte > 20, `nur ${halte} Tab-Halte in den Karten: ${await page.evaluate(() => document.activeElement.outerHTML.slice(0, 200))}`);
  await page.close();
});

for (const [wo, schirm] of [["", SCHIRM], [" (klein)", TELEFON]]) {
  await Fall(`axe: Lehrermodus mit Lehrerleiste${wo}`, async () => {
    const page = await NeueSeite("/?lehrer", schirm);
    await AxePruefen(page, `Hauptfenster im Lehrermodus${wo}`);
    await page.close();
  });
}

// The teachers' windows on an opened year group: the student chooser, the
// evaluation with its tables and charts, the scan panel over the year group;
// on a desktop screen and on a phone (where they stand in the page's flow).
JahrgangAnlegen(build, arbeit, DatumText(new Date()));
for (const [wo, schirm] of [["", SCHIRM], [" (klein)", TELEFON]]) {
  await Fall(`axe: Lehrermodus mit geöffnetem Jahrgang, Schülerauswahl und Stufenauswertung${wo}`, async () => {
    const page = await NeueSeite("/?lehrer", schirm);
    // Without the File System Access API the folder comes through the directory input.
    await page.evaluate(() => {
      window.showDirectoryPicker = undefined;
    });
    const [wahl] = await Promise.all([page.waitForFileChooser(), page.click("#StufeOeffnenBut")]);
    await wahl.accept([join(arbeit, "stufe")]);
    await page.waitForFunction(() => !document.querySelector("#StufenauswertungBut").disabled, { timeout: 20000 });
    await AxePruefen(page, `Hauptfenster mit Jahrgang${wo}`);
    await page.click("#Button3");
    assert.ok(await Sichtbar(page, "TForm5"), "Schülerauswahl nicht offen");
    await AxePruefen(page, `Schülerauswahl${wo}`);
    await page.click("#SchliessenBut");
    await page.click("#StufenauswertungBut");
    await page.waitForSelector("#StufeSchuelerTabelle");
    await AxePruefen(page, `Stufenauswertung${wo}`);
    await page.click("#Stufenauswertung .schliessen");
    // The blocking with its form, its band matrix (a band choice per course), collisions and report.
    await page.click("#StufeBlockungBut");
    await page.waitForFunction(() => document.activeElement?.id === "BlockungStartBut", { timeout: 20000 });
    await page.$eval("#BlockungZeit", (e) => {
      e.value = "1";
    });
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => window.kurslotseBlockung.letztesErgebnis !== null, { timeout: 60000 });
    assert.ok((await page.$$("#BlockungMatrix select")).length > 0, "Schienenplan fehlt");
    await AxePruefen(page, `Blockung mit Schienenplan${wo}`);
    await page.keyboard.press("Escape");
    assert.equal(await page.$eval("#Blockung", (e) => e.hidden), true, "Escape schließt die Blockung");
    await page.click("#ScanBut");
    assert.equal(await page.$eval("#ScanPanel", (e) => e.hidden), false, "Scan-Tafel nicht offen");
    await AxePruefen(page, `Scan-Tafel mit Jahrgang${wo}`);
    await page.close();
  });
}

// What the browser's accessibility tree holds for an element: its role, its
// name and (for a table) its descendants' roles.
async function Knoten(page, element) {
  let cdp = sitzungen.get(page);
  if (!cdp) {
    cdp = await page.createCDPSession();
    sitzungen.set(page, cdp);
  }
  // The element is found again in the protocol's session by a mark it carries for a moment.
  await element.evaluate((e) => e.setAttribute("data-ax-frage", ""));
  try {
    const { root } = await cdp.send("DOM.getDocument", { depth: 0 });
    const { nodeId } = await cdp.send("DOM.querySelector", { nodeId: root.nodeId, selector: "[data-ax-frage]" });
    const { nodes } = await cdp.send("Accessibility.getPartialAXTree", { nodeId, fetchRelatives: false });
    const k = nodes[nodes.length - 1];
    return { role: k?.role?.value ?? "", name: k?.name?.value ?? "" };
  } finally {
    await element.evaluate((e) => e.removeAttribute("data-ax-frage"));
  }
}

async function Rollen(page, element) {
  const baum = await page.accessibility.snapshot({ root: element, interestingOnly: false });
  const rollen = new Set();
  const sammeln = (k) => {
    rollen.add(k.role);
    for (const c of k.children ?? []) sammeln(c);
  };
  if (baum) sammeln(baum);
  return { rolle: baum?.role, rollen };
}

// The row caption a control of the grid sits in ("" outside the grid).
const Zeile = (e) => {
  const z = e.closest('[role="row"]');
  const kopf = z?.querySelector('[role="rowheader"]');
  return kopf ? (kopf.getAttribute("aria-label") ?? kopf.textContent ?? "") : "";
};

await Fall("Tastatur: ganze Planung ohne Maus, jeder Name aus dem Baum, Bericht in einer Live-Region", async () => {
  const page = await NeueSeite();
  // Every control of the grid in the tree: a name, and the name starts with its row's caption.
  const imRaster = await page.$$('[role="row"] input, [role="row"] select, [role="row"] button');
  assert.ok(imRaster.length > 60, `${imRaster.length} Elemente im Raster`);
  for (const e of imRaster) {
    if (await e.evaluate((x) => x.getClientRects().length === 0)) continue; // a row not shown now
    const n = await Knoten(page, e);
    const zeile = await e.evaluate(Zeile);
    assert.ok(n?.name, `ohne Namen: ${await e.evaluate((x) => x.outerHTML.slice(0, 120))}`);
    if (zeile) assert.ok(n.name.startsWith(zeile), `"${n.name}" nennt seine Zeile "${zeile}" nicht`);
  }
  // The grid is read as a table with headers.
  const { rolle, rollen } = await Rollen(page, await page.$('[role="table"]'));
  assert.equal(rolle, "table");
  for (const r of ["row", "rowheader", "columnheader", "cell"]) assert.ok(rollen.has(r), `Rolle ${r} fehlt`);

  // Tab goes round the main window in the descriptions' order, each stop named, and comes back.
  await page.focus("#Schwerpunkt input");
  const erste = await page.evaluate(() => document.activeElement.closest(".steuer").id);
  const runde = [];
  for (let i = 0; i < 300; ++i) {
    const h = await page.evaluateHandle(() => document.activeElement);
    const n = await Knoten(page, h);
    const info = await h.evaluate((x, zeileQuelle) => {
      const zeile = new Function(`return (${zeileQuelle})`)()(x);
      const s = getComputedStyle(x);
      return { id: x.closest(".steuer")?.id ?? x.id, zeile, ring: s.outlineStyle !== "none" && parseFloat(s.outlineWidth) >= 2 };
    }, Zeile.toString());
    assert.ok(n?.name, `Tab-Halt ${info.id} ohne Namen`);
    if (info.zeile) assert.ok(n.name.includes(info.zeile), `${info.id}: "${n.name}" ohne "${info.zeile}"`);
    runde.push(info.id);
    await page.keyboard.press("Tab");
    const jetzt = await page.evaluate(() => document.activeElement.closest(".steuer")?.id ?? document.activeElement.id);
    if (jetzt === erste) break;
  }
  assert.equal(new Set(runde).size, runde.length, `ein Halt doppelt: ${runde.join(" ")}`);
  for (const id of ["Schwerpunkt", "WahlFS1", "NW1BoxSchriftl", "AbiFS1", "AbiFaecherPruefen", "VK10EntBox"]) {
    assert.ok(runde.includes(id), `${id} nicht in der Tab-Runde: ${runde.join(" ")}`);
  }
  // The focus shows: a ring of at least two pixels on the box the student types in.
  const ring = await page.evaluate(() => {
    const s = getComputedStyle(document.activeElement.closest(".auswahl") ?? document.activeElement);
    return `${s.outlineStyle} ${s.outlineWidth}`;
  });
  assert.match(ring, /^solid [2-9]/, `Fokusring: ${ring}`);

  // Up and down step through a row's choice, as on the desktop.
  const tabBis = async (id) => {
    for (let i = 0; i < 300; ++i) {
      const jetzt = await page.evaluate(() => document.activeElement.closest(".steuer")?.id);
      if (jetzt === id) return;
      await page.keyboard.press("Tab");
    }
    throw new Error(`${id} mit Tab nicht erreicht`);
  };
  await tabBis("WahlFS1");
  const liste = await page.$$eval("#WahlFS1 option", (l) => l.map((o) => o.textContent));
  await page.keyboard.press("ArrowDown");
  assert.equal(await page.$eval("#WahlFS1 input", (e) => e.value), liste[0]);
  await page.keyboard.press("ArrowDown");
  assert.equal(await page.$eval("#WahlFS1 input", (e) => e.value), liste[1]);
  await page.keyboard.press("ArrowUp");
  assert.equal(await page.$eval("#WahlFS1 input", (e) => e.value), liste[0]);
  assert.equal(await page.$eval("#FS11", (e) => e.value !== ""), true, "die Wahl steht in der Zeile");

  // Everything the main window's live region reads out from here on.
  // And what the hours' verdict beside the hours showed meanwhile ("zu viel",
  // "zu wenig" and the courses to drop): each change must be read out too.
  await page.evaluate(() => {
    window.vorgelesen = [];
    const r = document.querySelector("#TForm1Vorlesen");
    new MutationObserver(() => window.vorgelesen.push(r.textContent)).observe(r, { childList: true, characterData: true, subtree: true });
    window.urteile = [];
    for (const id of ["VielWenigLabel", "KursAbwahlLabel"]) {
      const l = document.getElementById(id);
      new MutationObserver(() => {
        const t = l.textContent.trim();
        if (t && l.getClientRects().length > 0 && window.urteile.at(-1) !== t) window.urteile.push(t);
      }).observe(l, { childList: true, characterData: true, subtree: true });
    }
  });
  // The whole planning by keyboard: each box reached with Tab, its item chosen
  // with the arrow keys, each tick with the space bar.
  for (const [steuer, text] of PLANUNG) {
    await tabBis(steuer);
    if (text === null) {
      await page.keyboard.press("Space");
      continue;
    }
    const eintraege = await page.$$eval(`#${steuer} option`, (l) => l.map((o) => o.textContent));
    const ziel = eintraege.indexOf(text);
    assert.ok(ziel >= 0, `${steuer}: "${text}" nicht in ${eintraege.join(", ")}`);
    for (let i = 0; i < 40; ++i) {
      const jetzt = await page.$eval(`#${steuer} select`, (e) => e.selectedIndex);
      if (jetzt === ziel) break;
      await page.keyboard.press(jetzt < ziel ? "ArrowDown" : "ArrowUp");
      // A message the logic gives on the way is read and closed with Enter.
      while (await page.$(".meldung-ok")) await page.keyboard.press("Enter");
    }
    assert.equal(await page.$eval(`#${steuer} select`, (e) => e.value), text, steuer);
  }
  // The guidance's status after the last choice is read out.
  await page.evaluate(() => window.kurslotse.hinweise);
  const status = await page.$eval("#WahlhilfeBut", (e) => e.textContent);
  assert.ok(status, "kein Status der Hinweise");
  const gelesen = await page.evaluate(() => window.vorgelesen);
  assert.ok(gelesen.some((t) => t.includes(status)), `Live-Region: ${gelesen.join(" | ")}, Status: ${status}`);
  const urteile = await page.evaluate(() => window.urteile);
  assert.ok(urteile.length > 0, "das Stundenurteil hat sich beim Planen nie geändert");
  for (const u of urteile) assert.ok(gelesen.some((t) => t.split("\n").includes(u)), `Stundenurteil "${u}" nicht vorgelesen: ${gelesen.join(" | ")}`);
  await tabBis("AbiFaecherPruefen");
  await page.keyboard.press("Enter");
  assert.ok(await Sichtbar(page, "TForm2"), "Prüffenster nicht offen");
  // The report is read out: a live region holds it.
  const live = await page.$eval('section[data-fenster="TForm2"] [aria-live]', (e) => e.textContent);
  assert.ok(live.includes("Die Wahl ist nach den Berechnungen des Computers so möglich."), `Live-Region: ${live}`);
  const dialog = await Knoten(page, await page.$('section[data-fenster="TForm2"]'));
  assert.equal(dialog.role, "dialog");
  assert.equal(dialog.name, "Laufbahnprüfung Gymnasium Torvenau");
  // The focus is in the check window; F6 leads to the main window and back.
  assert.ok(await page.evaluate(() => !!document.activeElement.closest('section[data-fenster="TForm2"]')), "Fokus nicht im Prüffenster");
  await page.keyboard.press("F6");
  assert.ok(await page.evaluate(() => !!document.activeElement.closest('[role="main"]')), "F6 führt nicht ins Hauptfenster");
  await page.keyboard.press("F6");
  assert.ok(await page.evaluate(() => !!document.activeElement.closest('section[data-fenster="TForm2"]')), "F6 führt nicht zurück");
  // Escape closes the window the focus is in.
  await page.keyboard.press("Escape");
  assert.equal(await Sichtbar(page, "TForm2"), false, "Escape schließt das Prüffenster nicht");
  await page.close();
});

// The grade table in words: the drawing's rows and half-years as a table whose
// cells take the marker, marks entered with the keyboard, the result read out.
await Fall("Notentabelle in Worten: Zeilen, Halbjahre, Noten per Tastatur, Ergebnis in einer Live-Region", async () => {
  const page = await NeueSeite();
  await Planen(page);
  await page.click("#AbiFaecherPruefen");
  await page.click("#NotenBerechnungBut");
  assert.ok(await Sichtbar(page, "TForm4"));
  const kopf = await page.$$eval("#NotentabelleText thead th", (l) => l.map((t) => t.textContent));
  assert.deepEqual(kopf.slice(2, 7), ["Q1.1", "Q1.2", "Q2.1", "Q2.2", "Abiturprüfung"]);
  const ueberschrift = await page.$eval("#NotentabelleText caption", (c) => c.textContent);
  const zahl = Number(/Insgesamt (\d+) Fächer/.exec(ueberschrift)?.[1]);
  const zeilen = await page.$$eval("#NotentabelleText tbody tr", (l) => l.map((z) => z.querySelector("th").textContent));
  assert.equal(zeilen.length, zahl, ueberschrift);
  assert.ok(zeilen.includes("Englisch (ab 5)"), zeilen.join(", "));
  // Start the entry, then put the marker on Englisch, Q2.1 from the table and enter 12 points.
  await page.focus("#EingabeStartBut");
  await page.keyboard.press("Enter");
  const zelle = await page.evaluateHandle(() =>
    [...document.querySelectorAll("#NotentabelleText button")].find((k) => k.getAttribute("aria-label").startsWith("Englisch (ab 5), Q2.1")),
  );
  assert.ok(zelle.asElement(), "keine Zelle Englisch (ab 5), Q2.1");
  const name = (await Knoten(page, zelle.asElement())).name;
  assert.match(name, /^Englisch \(ab 5\), Q2\.1, /);
  await zelle.asElement().focus();
  // The table shows over the drawing while it has the focus.
  assert.ok(await page.$eval("#NotentabelleText", (t) => t.getBoundingClientRect().width > 100), "Tabelle bei Fokus nicht sichtbar");
  await AxePruefen(page, "Notentabelle in Worten (sichtbar)");
  await page.keyboard.press("Enter");
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute("aria-current")), "true", "Marke nicht auf der Zelle");
  await page.focus("#P12But");
  await page.keyboard.press("Enter");
  const note = await page.$$eval("#NotentabelleText button", (l) =>
    l.find((k) => k.getAttribute("aria-label").startsWith("Englisch (ab 5), Q2.1"))?.getAttribute("aria-label"),
  );
  assert.match(note, /^Englisch \(ab 5\), Q2\.1, 12/);
  // Every mark in, then the evaluation: its first line is read out and the cells say whether they count.
  for (let i = 0; i < 200 && (await page.$eval("#AbiturNoteBerechnenBut", (e) => e.disabled)); ++i) {
    await page.focus(`#P${[11, 8, 13, 6, 9][i % 5]}But`);
    await page.keyboard.press("Enter");
  }
  await page.focus("#AbiturNoteBerechnenBut");
  await page.keyboard.press("Enter");
  while (await page.$(".meldung-ok")) await page.keyboard.press("Escape");
  const ergebnis = await page.$eval("#NotenErgebnis", (e) => `${e.getAttribute("aria-live")}|${e.textContent}`);
  assert.match(ergebnis, /^polite\|Abitur (nicht )?bestanden/, ergebnis);
  const wertungen = await page.$$eval("#NotentabelleText button", (l) => l.map((k) => k.getAttribute("aria-label")));
  assert.ok(wertungen.some((w) => w.endsWith(", gewertet")), wertungen.slice(0, 5).join(" | "));
  assert.ok(wertungen.some((w) => w.endsWith(", nicht gewertet")), wertungen.slice(0, 5).join(" | "));
  await page.close();
});

// On a small screen the points form stands for the drawing and the table in
// words: each choice named by its subject and half-year (and, after the
// evaluation, whether it counts), reached in the window's Tab round, set with
// the arrow keys, the text block read out.
await Fall("Notenformular auf kleinen Bildschirmen: Wahlen benannt, Noten per Tastatur, Ergebnis in einer Live-Region", async () => {
  const page = await NeueSeite("/", TELEFON);
  await Planen(page);
  await page.click("#AbiFaecherPruefen");
  await page.click("#NotenBerechnungBut");
  assert.ok(await Sichtbar(page, "TForm4"));
  const gezeigt = (sel) => page.$eval(sel, (e) => e.getClientRects().length > 0);
  assert.ok(await gezeigt("#notenformular"), "kein Notenformular");
  assert.equal(await gezeigt("#NotentabelleText"), false, "Tabelle in Worten neben dem Formular");
  await page.focus("#EingabeStartBut");
  await page.keyboard.press("Enter");
  await AxePruefen(page, "Notenformular (Eingabe)");
  const Namen = async () => {
    const l = [];
    for (const e of await page.$$("#notenformular select")) {
      const fach = await e.evaluate((x) => x.closest(".notenzeile").querySelector(".fach").textContent.trim());
      const halbjahr = await e.evaluate((x) => x.previousElementSibling.textContent);
      l.push({ fach, halbjahr, name: (await Knoten(page, e)).name });
    }
    return l;
  };
  const vorher = await Namen();
  assert.ok(vorher.length > 40, `${vorher.length} Wahlen`);
  for (const w of vorher) assert.equal(w.name, `${w.fach}, ${w.halbjahr}`);
  // Tab leads from the buttons into the cards' choices.
  let inFormular = false;
  for (let i = 0; i < 60 && !inFormular; ++i) {
    await page.keyboard.press("Tab");
    inFormular = await page.evaluate(() => document.activeElement.matches("#notenformular select"));
  }
  assert.ok(inFormular, "Tab erreicht keine Wahl des Notenformulars");
  // Every mark chosen with the arrow keys, one choice after the other.
  const ids = await page.$$eval("#notenformular select", (l) => l.map((e) => e.id));
  for (const id of ids) {
    await page.focus(`#${id}`);
    await page.keyboard.press("ArrowDown");
    assert.notEqual(await page.$eval(`#${id}`, (e) => e.value), "-1", `${id}: keine Note gewählt`);
    while (await page.$(".meldung-ok")) await page.keyboard.press("Enter");
  }
  assert.equal(await page.$eval("#AbiturNoteBerechnenBut", (e) => e.disabled), false, "Berechnen bleibt aus");
  await page.focus("#AbiturNoteBerechnenBut");
  await page.keyboard.press("Enter");
  while (await page.$(".meldung-ok")) await page.keyboard.press("Escape");
  const ergebnis = await page.$eval("#notenergebnis", (e) => `${e.getAttribute("aria-live")}|${e.textContent}`);
  assert.match(ergebnis, /^polite\|Abitur (nicht )?bestanden/, ergebnis);
  await AxePruefen(page, "Notenformular (Ergebnis)");
  const nachher = (await Namen()).map((w) => w.name);
  assert.ok(nachher.some((n) => n.endsWith(", gewertet")), nachher.slice(0, 5).join(" | "));
  assert.ok(nachher.some((n) => n.endsWith(", nicht gewertet")), nachher.slice(0, 5).join(" | "));
  await page.close();
});

await Fall("Keine Konsolenfehler, keine Anfrage außerhalb der Seite", async () => {
  assert.deepEqual(konsole, []);
  assert.deepEqual(fremd, []);
});

await browser.close();
server.close();
rmSync(arbeit, { recursive: true, force: true });
if (fehler.length > 0) {
  console.log(`\n${fehler.length} Fall/Fälle fehlgeschlagen: ${fehler.join("; ")}`);
  process.exit(1);
}
console.log("\nAlle Barrierefreiheitstests bestanden.");
