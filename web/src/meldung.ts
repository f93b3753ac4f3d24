// Message boxes and questions as in-page windows: the texts come from the
// logic, the page only shows them. Every message is also kept for the page's tests.
import type { Rueckfrage } from "./bruecke-typen";

export const gezeigt: string[] = [];
// Numbers the boxes' titles, which name the boxes for screen readers.
let meldungen = 0;

export function MeldungZeigen(text: string, titel = "Kurslotse"): Promise<void> {
  gezeigt.push(text);
  return new Promise((fertig) => {
    const hinter = document.createElement("div");
    hinter.className = "meldung-hinter";
    const box = document.createElement("div");
    box.className = "meldung";
    box.setAttribute("role", "alertdialog");
    box.setAttribute("aria-modal", "true");
    const kopf = document.createElement("header");
    kopf.textContent = titel;
    kopf.id = `Meldung${++meldungen}`;
    box.setAttribute("aria-labelledby", kopf.id);
    const inhalt = document.createElement("p");
    inhalt.textContent = text;
    const ok = document.createElement("button");
    ok.type = "button";
    ok.textContent = "OK";
    ok.className = "meldung-ok";
    ok.addEventListener("click", () => {
      hinter.remove();
      fertig();
    });
    // Escape closes the box as OK does.
    box.addEventListener("keydown", (e) => {
      if (e.key !== "Escape") return;
      e.preventDefault();
      hinter.remove();
      fertig();
    });
    box.append(kopf, inhalt, ok);
    hinter.appendChild(box);
    document.body.appendChild(hinter);
    ok.focus();
  });
}

export type Antwortwahl = "ja" | "nein" | "zuerst";

// A question with its two or three answers; the default answer has the focus
// ("zuerst" where there is one, else "nein"), and Escape answers "nein".
export function FrageZeigen(f: Rueckfrage): Promise<Antwortwahl> {
  gezeigt.push(f.text);
  return new Promise((fertig) => {
    const hinter = document.createElement("div");
    hinter.className = "meldung-hinter";
    const box = document.createElement("div");
    box.className = "meldung";
    box.id = "Rueckfrage";
    box.setAttribute("role", "alertdialog");
    box.setAttribute("aria-modal", "true");
    const kopf = document.createElement("header");
    kopf.textContent = f.titel;
    kopf.id = `Meldung${++meldungen}`;
    box.setAttribute("aria-labelledby", kopf.id);
    const inhalt = document.createElement("p");
    inhalt.textContent = f.text;
    const knoepfe = document.createElement("div");
    knoepfe.className = "meldung-knoepfe";
    const ende = (w: Antwortwahl) => {
      hinter.remove();
      fertig(w);
    };
    const knopf = (text: string, id: string, w: Antwortwahl) => {
      const k = document.createElement("button");
      k.type = "button";
      k.id = id;
      k.textContent = text;
      k.addEventListener("click", () => ende(w));
      return k;
    };
    const zuerst = f.zuerst ? knopf(f.zuerst, "RueckfrageZuerst", "zuerst") : null;
    const nein = knopf(f.nein, "RueckfrageNein", "nein");
    knoepfe.append(...(zuerst ? [zuerst] : []), knopf(f.ja, "RueckfrageJa", "ja"), nein);
    box.addEventListener("keydown", (e) => {
      if (e.key === "Escape") ende("nein");
    });
    box.append(kopf, inhalt, knoepfe);
    hinter.appendChild(box);
    document.body.appendChild(hinter);
    (zuerst ?? nein).focus();
  });
}
