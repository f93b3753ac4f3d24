// The page: loads the planner, builds its windows from their descriptions and
// carries every event to the logic and every change back to the elements.
// Platform services (file picker, download, printing, message boxes) are the
// page's own; what they show comes from the logic.

import { Laden, lehrermodul } from "./bruecke";
import type { Antwort, FensterBeschreibung, Kurslotse } from "./bruecke-typen";
import type { Seite } from "./seitentyp";
import { Fenster } from "./fenster";
import { DateiWaehlen, DateiAblegen, AblageEinrichten } from "./dateien";
import { NotenflaecheEinrichten, NotenflaecheZeichnen } from "./notenflaeche";
import { FrageZeigen, MeldungZeigen } from "./meldung";
import { IstLehrerseite } from "./stufe/lehrermodus";
import type { Lehrerseite } from "./stufe/lehrer";
import { GemerkteAnsicht, KLEIN_UNTER, KleineAnsicht, Umschalter, UmschalterBeschriften, type Ansicht } from "./klein/klein";

// The scale of the whole planner (main window and the windows over it).
let massstab = 1;

// The scale at which the reference screen fits the browser's window. The
// window's real size: a phone's browser widens window.innerWidth to a page
// that is wider than its screen, the root element's client size stays the screen's.
function Passend(schirm: { breite: number; hoehe: number }): number {
  const w = document.documentElement.clientWidth || window.innerWidth;
  const h = document.documentElement.clientHeight || window.innerHeight;
  return Math.min(w / schirm.breite, h / schirm.hoehe);
}

// The layout to show now: the student's kept choice, else the one the
// window's size calls for (decided again on rotation and resize).
function AnsichtWaehlen(schirm: { breite: number; hoehe: number }): Ansicht {
  return GemerkteAnsicht() ?? (Passend(schirm) < KLEIN_UNTER ? "klein" : "klassisch");
}

// The page stands for the reference screen the logic runs at: the main window
// at its top left, the other windows where the planner puts them on that
// screen, and the whole scaled to fit the browser window (whole on screen,
// never wider than it).
function Skalieren(buehne: HTMLElement, schirm: { breite: number; hoehe: number }): void {
  massstab = Passend(schirm);
  buehne.style.transform = `scale(${massstab})`;
}

// A window over the main window: title bar and close box of the page's own,
// moved by its title bar like a desktop window, brought to the front by a click.
let vorderste = 10;
function Rahmen(titel: string, name: string, schliessen: () => void): HTMLElement {
  const r = document.createElement("section");
  r.className = "rahmen-fenster planer";
  r.dataset.fenster = name;
  r.hidden = true;
  // A window is a dialog named by its title bar; Escape closes it as its close box does.
  r.setAttribute("role", "dialog");
  r.setAttribute("aria-labelledby", `${name}Titel`);
  r.addEventListener("keydown", (ev) => {
    if (ev.key !== "Escape" || ev.defaultPrevented) return;
    ev.preventDefault();
    schliessen();
  });
  const kopf = document.createElement("header");
  // The title bar is part of the dialog, no banner of the page.
  kopf.setAttribute("role", "none");
  const t = document.createElement("span");
  t.className = "titel";
  t.id = `${name}Titel`;
  t.textContent = titel;
  const zu = document.createElement("button");
  zu.type = "button";
  zu.className = "schliessen";
  zu.textContent = "×";
  zu.title = "Schließen";
  zu.setAttribute("aria-label", "Schließen");
  zu.tabIndex = -1;
  zu.addEventListener("click", schliessen);
  kopf.append(t, zu);
  r.appendChild(kopf);
  r.addEventListener("pointerdown", () => {
    r.style.zIndex = String(++vorderste);
  }, true);
  kopf.addEventListener("pointerdown", (ev) => {
    if (ev.target !== kopf && ev.target !== t) return;
    const x0 = ev.clientX / massstab - r.offsetLeft;
    const y0 = ev.clientY / massstab - r.offsetTop;
    const ziehen = (m: PointerEvent) => {
      r.style.left = `${Math.round(m.clientX / massstab - x0)}px`;
      r.style.top = `${Math.max(0, Math.round(m.clientY / massstab - y0))}px`;
    };
    const los = () => {
      window.removeEventListener("pointermove", ziehen);
      window.removeEventListener("pointerup", los);
    };
    window.addEventListener("pointermove", ziehen);
    window.addEventListener("pointerup", los);
  });
  return r;
}

// Where a window appears when it turns visible: at the place the planner gives
// it (the check window, the info centre), otherwise centred over the main
// window the first time and where the student left it afterwards; always
// on the screen.
function Platzieren(k: Kurslotse, r: HTMLElement, haupt: FensterBeschreibung, erstes: boolean): void {
  const platz = k.fensterplatz(r.dataset.fenster ?? "");
  if (!platz && !erstes) return;
  const schirm = k.bildschirm();
  const b = r.offsetWidth;
  const h = r.offsetHeight;
  const links = platz ? platz.links : Math.round((haupt.breite - b) / 2);
  const oben = platz ? platz.oben : Math.round((haupt.hoehe - h) / 2);
  r.style.left = `${Math.max(0, Math.min(links, schirm.breite - b))}px`;
  r.style.top = `${Math.max(0, Math.min(oben, schirm.hoehe - h))}px`;
}

// F6 moves the focus on to the next open window (and the teachers' toolbar),
// Shift+F6 back: each window keeps Tab within itself, so this is the way out.
function BereicheWechseln(seite: Seite): void {
  document.addEventListener("keydown", (ev) => {
    if (ev.key !== "F6" || ev.ctrlKey || ev.altKey || ev.metaKey) return;
    ev.preventDefault();
    const bereiche: HTMLElement[][] = [];
    for (const [name, f] of seite.fenster) {
      const r = seite.rahmen.get(name);
      if (r && r.hidden) continue;
      const folge = f.Tabfolge();
      if (folge.length > 0) bereiche.push(folge);
    }
    for (const l of document.querySelectorAll<HTMLElement>(".lehrerleiste")) {
      const knoepfe = [...l.querySelectorAll<HTMLElement>("button:not([disabled])")];
      if (knoepfe.length > 0 && l.getClientRects().length > 0) bereiche.push(knoepfe);
    }
    if (bereiche.length === 0) return;
    const jetzt = bereiche.findIndex((b) => b.some((e) => e.contains(document.activeElement)));
    const n = bereiche.length;
    const naechster = jetzt < 0 ? 0 : (jetzt + (ev.shiftKey ? n - 1 : 1)) % n;
    bereiche[naechster]?.[0]?.focus();
  });
}

async function Start(): Promise<void> {
  const heute = new Date();
  // Marks of the start's stages, for the load benchmark.
  performance.mark("kl:start");
  const k = await Laden(heute, IstLehrerseite());
  performance.mark("kl:modul");
  // Which layout to build is decided while the document is still empty: read
  // after the windows are built, the viewport's width costs a layout of the
  // whole classic window, the slowest step of a phone's start.
  const schirm = k.bildschirm();
  const ersteAnsicht = AnsichtWaehlen(schirm);
  (window as unknown as { kurslotseHeute: () => number[] }).kurslotseHeute = () => [
    heute.getDate(),
    heute.getMonth() + 1,
    heute.getFullYear(),
  ];
  const stimmt = k.stimmigkeit();
  if (stimmt.length > 0) throw new Error(stimmt.join("\n"));
  // The main window and its "Öffnen", as the logic names them.
  const { haupt: HAUPT, oeffnen: OEFFNEN } = k.rollen();

  const buehne = document.getElementById("buehne")!;
  const seite: Seite = {
    k,
    fenster: new Map(),
    rahmen: new Map(),
    letzterZettel: null,
    meldungen: [],
    senden: () => ({ ok: false, meldungen: [], fokus: null, dialog: "", frage: null }),
    aktualisieren: () => undefined,
    ressourcen: Promise.resolve(),
    hinweise: Promise.resolve(),
  };

  // The small-screen layout, once the windows are built (below).
  let klein: KleineAnsicht | null = null;
  // The guidance tries every item of every list after a change: on a phone that
  // costs more than the change itself, so it runs after the change is painted
  // (the next frame, then a task of its own) and several quick changes share one run.
  let hinweiseFertig: (() => void) | null = null;
  let nachziehen = false;
  const hinweiseEinplanen = () => {
    if (hinweiseFertig || nachziehen) return;
    seite.hinweise = new Promise<void>((fertig) => {
      hinweiseFertig = fertig;
    });
    requestAnimationFrame(() =>
      setTimeout(() => {
        const fertig = hinweiseFertig;
        hinweiseFertig = null;
        nachziehen = true;
        try {
          if (k.hinweiseNachziehen()) seite.aktualisieren();
        } finally {
          nachziehen = false;
          fertig?.();
        }
      }, 0),
    );
  };
  const NAMEN = k.fensternamen();
  let restBauen = () => {};
  const nachEreignis = (a: Antwort) => {
    if (NAMEN.some((n) => n !== HAUPT && !seite.fenster.has(n) && k.sichtbar(n))) restBauen();
    for (const f of seite.fenster.values()) f.Aktualisieren(k);
    klein?.LeereVerbergen();
    klein?.HinweiseZeigen(k);
    for (const [name, r] of seite.rahmen) {
      const offen = k.sichtbar(name);
      if (offen && r.hidden) {
        r.hidden = false;
        Platzieren(k, r, haupt.beschreibung, !gezeigt.has(name));
        gezeigt.add(name);
        r.style.zIndex = String(++vorderste);
        seite.fenster.get(name)?.Erstfokus();
      } else if (!offen) {
        r.hidden = true;
      }
      const sperre = sperren.get(name);
      if (sperre) sperre.hidden = r.hidden;
      const titel = r.querySelector("header .titel");
      if (titel) titel.textContent = k.fenstertitel(name);
    }
    const titel = k.fenstertitel(HAUPT);
    if (titel) {
      document.title = titel;
      for (const h of document.querySelectorAll("h1.nur-vorlesen")) h.textContent = titel;
    }
    NotenflaecheZeichnen(seite);
    if (a.fokus) seite.fenster.get(a.fokus[0])?.Fokus(a.fokus[1]);
    for (const m of a.meldungen) {
      seite.meldungen.push(m.text);
      void MeldungZeigen(m.text, m.titel);
    }
    hinweiseEinplanen();
  };
  seite.aktualisieren = () => nachEreignis({ ok: true, meldungen: [], fokus: null, dialog: "", frage: null });

  let lehrer: Lehrerseite | null = null;
  // The last "Speichern": true once its bytes reached a file or the download.
  let ablage: Promise<boolean> = Promise.resolve(true);
  seite.senden = (fenster, steuer, art, wert) => {
    const a = k.ereignis(fenster, steuer, art, wert);
    // A scan's automatic save goes on into the teacher's folder.
    if (lehrer) void lehrer.abgleichen();
    const datei = k.dateiNehmen();
    // The save counts only when the browser took the bytes: a cancelled dialog
    // or a failed write leaves the planning unsaved (and leaving warns).
    ablage = datei
      ? DateiAblegen(datei.name, datei.bytes).then((angekommen) => {
          k.dateiAbgelegt(angekommen);
          return angekommen;
        })
      : Promise.resolve(true);
    nachEreignis(a);
    seite.fenster.get(fenster)?.Nachziehen(steuer);
    if (k.zettelBereit()) {
      // The PDF library is loaded when the first sheet is printed, not with the page.
      void import("./zettel")
        .then(({ ZettelDrucken }) => ZettelDrucken(k))
        .then((b) => {
          seite.letzterZettel = b;
        });
    }
    // The logic asked a question and took "Nein" for now: asked here, "Ja" sends the event again.
    if (a.frage) {
      void FrageZeigen(a.frage).then((wahl) => {
        if (wahl !== "ja") return;
        k.antwortGeben(true);
        seite.senden(fenster, steuer, art, wert);
      });
    }
    // The logic asked for the open dialog: the browser's file picker, then "Öffnen" with the file.
    if (a.dialog === "oeffnen") {
      void DateiWaehlen().then((d) => {
        if (!d) return;
        k.dateiGeben(d.name, d.bytes);
        seite.senden(HAUPT, OEFFNEN, "klick", "");
      });
    }
    return a;
  };
  // An event that would throw work away waits for the answer to the logic's
  // question; `los` then runs it. "zuerst" saves before (a cancelled or failed
  // save keeps the planning and drops the event).
  const nachFrage = (fenster: string, steuer: string, art: string, los: () => void) => {
    const frage = k.rueckfrage(fenster, steuer, art);
    if (!frage) {
      los();
      return;
    }
    void FrageZeigen(frage).then(async (wahl) => {
      if (wahl === "zuerst") {
        seite.senden(frage.zuerstFenster, frage.zuerstSteuer, "klick", "");
        if (!(await ablage) || k.geaendert()) return;
      }
      if (wahl !== "nein") los();
      else seite.fenster.get(fenster)?.Fokus(steuer);
    });
  };
  // What the student does goes to the logic.
  const weiter = (fenster: string, steuer: string, art: string, wert: string) =>
    nachFrage(fenster, steuer, art, () => seite.senden(fenster, steuer, art, wert));

  const haupt = new Fenster(k.beschreibung(HAUPT)!, weiter, buehne);
  seite.fenster.set(HAUPT, haupt);
  // The main window is the page's main part, headed by its title (for screen readers only).
  haupt.flaeche.setAttribute("role", "main");
  const ueberschrift = document.createElement("h1");
  ueberschrift.className = "nur-vorlesen";
  ueberschrift.textContent = document.title;
  haupt.flaeche.prepend(ueberschrift);
  haupt.flaeche.setAttribute("aria-labelledby", "Ueberschrift");
  ueberschrift.id = "Ueberschrift";
  // The other windows lie over the main window and scale with it.
  const ebene = document.createElement("div");
  ebene.id = "planerfenster";
  buehne.appendChild(ebene);
  const gezeigt = new Set<string>();
  const sperren = new Map<string, HTMLElement>();
  // Only the main window is built before the student can start: the others
  // (check, info centre, grades, chooser) follow in a task of their own once
  // the first screen is usable, or at once when an event opens one earlier.
  let restGebaut = false;
  restBauen = () => {
    if (restGebaut) return;
    restGebaut = true;
    for (const name of NAMEN) {
      if (name === HAUPT) continue;
      const b = k.beschreibung(name)!;
      const r = Rahmen(k.fenstertitel(name) || b.titel, name, () => {
        k.geschlossen(name);
        seite.aktualisieren();
      });
      if (b.modal) {
        // A modal window keeps the main window from taking input while it is open.
        const sperre = document.createElement("div");
        sperre.className = "modal-sperre";
        sperre.hidden = true;
        sperre.style.width = `${haupt.beschreibung.breite}px`;
        sperre.style.height = `${haupt.beschreibung.hoehe}px`;
        ebene.appendChild(sperre);
        sperren.set(name, sperre);
      }
      if (b.modal) r.setAttribute("aria-modal", "true");
      ebene.appendChild(r);
      seite.rahmen.set(name, r);
      const f = new Fenster(b, weiter, r);
      seite.fenster.set(name, f);
      f.Aktualisieren(k, true);
    }
    // The info texts arrive while the student plans; the page does not wait for them.
    seite.ressourcen = Promise.all([...seite.fenster.values()].map((f) => f.RessourcenLaden())).then(() => {
      performance.mark("kl:ressourcen");
    });
    seite.ressourcen.catch((e: unknown) => {
      console.error(e);
      void MeldungZeigen(`Die Infotexte konnten nicht geladen werden: ${String(e)}`);
    });
    NotenflaecheEinrichten(seite);
  };
  performance.mark("kl:gebaut");
  // A dropped file is opened as through "Öffnen", after the same question.
  AblageEinrichten((d) =>
    nachFrage(HAUPT, OEFFNEN, "klick", () => {
      k.dateiGeben(d.name, d.bytes);
      seite.senden(HAUPT, OEFFNEN, "klick", "");
    }),
  );

  BereicheWechseln(seite);
  // Two layouts of the same controls: the classic window scaled to fit, and
  // cards for screens where that would be too small to use; the student's
  // choice of the two is kept, else the screen decides (again on rotation).
  const karten = new KleineAnsicht(haupt);
  klein = karten;
  // The cards have the same heading for screen readers.
  const kleineUeberschrift = ueberschrift.cloneNode(true) as HTMLElement;
  kleineUeberschrift.id = "KleineUeberschrift";
  karten.wurzel.prepend(kleineUeberschrift);
  karten.wurzel.setAttribute("aria-labelledby", kleineUeberschrift.id);
  document.body.insertBefore(karten.wurzel, buehne);
  let ansicht: Ansicht = "klassisch";
  const umschalter = Umschalter(
    (a) => Einrichten(a),
    () => ansicht,
  );
  const Einrichten = (a: Ansicht = AnsichtWaehlen(schirm)) => {
    ansicht = a;
    if (a === "klein") {
      karten.Ein();
      karten.HinweiseZeigen(k);
      buehne.style.transform = "";
    } else {
      karten.Aus();
      Skalieren(buehne, schirm);
    }
    UmschalterBeschriften(umschalter, a);
    NotenflaecheZeichnen(seite);
  };
  document.body.appendChild(umschalter);
  Einrichten(ersteAnsicht);
  window.addEventListener("resize", () => Einrichten());
  window.visualViewport?.addEventListener("resize", () => Einrichten());
  // Leaving with work no file has: the browser asks first (with its own words).
  window.addEventListener("beforeunload", (ev) => {
    if (!k.geaendert()) return;
    ev.preventDefault();
    ev.returnValue = "";
  });
  if (IstLehrerseite() && lehrermodul) {
    // Teachers work with every window from the start (chooser, scan panel).
    restBauen();
    const { LehrerleisteEinrichten } = await import("./stufe/lehrerleiste");
    lehrer = LehrerleisteEinrichten({
      modul: lehrermodul,
      wurzel: "/kurslotse/stufe",
      waehlen: (w, scanZiel) => {
        nachEreignis(k.stufeWaehlen(w, scanZiel));
        for (const f of seite.fenster.values()) f.Aktualisieren(k, true);
      },
      nichtAngekommen: (datei) => {
        const folge = k.scanNichtAngekommen(datei);
        seite.aktualisieren();
        return folge;
      },
    });
    (window as unknown as { kurslotseLehrer: Lehrerseite }).kurslotseLehrer = lehrer;
  }
  for (const f of seite.fenster.values()) f.Aktualisieren(k, true);
  seite.aktualisieren();
  (window as unknown as { kurslotse: Seite }).kurslotse = seite;
  // The first screen can be used: "bedienbar". The rest follows once it is
  // painted; "bereit" when every window is built and the first guidance shown.
  document.body.classList.add("bedienbar");
  performance.mark("kl:bedienbar");
  requestAnimationFrame(() =>
    setTimeout(() => {
      // The manifest (and the icons it names) serve installing, not the first
      // screen: announced only now, its bytes never share a slow line with the module's.
      const manifest = document.createElement("link");
      manifest.rel = "manifest";
      manifest.href = "manifest.webmanifest";
      document.head.appendChild(manifest);
      restBauen();
      seite.aktualisieren();
      void seite.hinweise.then(() => {
        document.body.classList.add("bereit");
        performance.mark("kl:bereit");
      });
    }, 0),
  );

  if ("serviceWorker" in navigator && location.protocol !== "file:") {
    navigator.serviceWorker.register("sw.js").catch(() => undefined);
  }
}

Start().catch((e: unknown) => {
  // The words are the start script's (start.js), which also speaks where this module never runs.
  const melden = (window as unknown as { kurslotseStartfehler?: (t: string) => void }).kurslotseStartfehler;
  const m = document.getElementById("laden");
  if (melden) melden(String(e));
  else if (m) m.textContent = `Kurslotse konnte nicht gestartet werden: ${String(e)}`;
  console.error(e);
});
