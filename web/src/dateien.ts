// The browser's side of "Öffnen" and "Speichern": the file picker, files
// dropped onto the page, and the download (or, where the browser has one, a
// real save dialog) under the name the logic proposes.

import { modul } from "./bruecke";
import { MeldungZeigen } from "./meldung";

export interface Gewaehlt {
  name: string;
  bytes: Uint8Array;
}

// The chosen file's bytes, or null with the reason shown: a file far too large
// for a planning is refused before it is read (the logic names the limit), a
// file the browser cannot read is named instead of failing unseen.
async function lesen(f: File): Promise<Gewaehlt | null> {
  const zuGross = modul?.dateiPruefen(f.name, f.size) ?? "";
  if (zuGross) {
    void MeldungZeigen(zuGross);
    return null;
  }
  try {
    return { name: f.name, bytes: new Uint8Array(await f.arrayBuffer()) };
  } catch (e) {
    void MeldungZeigen(`Die Datei "${f.name}" kann nicht gelesen werden: ${String(e)}`);
    return null;
  }
}

export function DateiWaehlen(): Promise<Gewaehlt | null> {
  return new Promise((fertig) => {
    const wahl = document.createElement("input");
    wahl.type = "file";
    wahl.accept = ".abi";
    wahl.id = "DateiWahl";
    wahl.hidden = true;
    document.body.appendChild(wahl);
    const ende = (g: Gewaehlt | null) => {
      wahl.remove();
      fertig(g);
    };
    wahl.addEventListener("cancel", () => ende(null));
    wahl.addEventListener("change", async () => {
      const f = wahl.files?.[0];
      ende(f ? await lesen(f) : null);
    });
    wahl.click();
  });
}

export function AblageEinrichten(geoeffnet: (g: Gewaehlt) => void): void {
  document.addEventListener("dragover", (e) => {
    if (e.dataTransfer?.types.includes("Files")) e.preventDefault();
  });
  document.addEventListener("drop", async (e) => {
    const f = e.dataTransfer?.files?.[0];
    if (!f) return;
    e.preventDefault();
    const g = await lesen(f);
    if (g) geoeffnet(g);
  });
}

interface Schreiber {
  write(b: Blob): Promise<void>;
  close(): Promise<void>;
  abort?(): Promise<void>;
}
interface SpeicherFenster {
  showSaveFilePicker?: (o: object) => Promise<{ createWritable(): Promise<Schreiber> }>;
}

// Hands the bytes to the browser: its save dialog where it has one, else a
// download. True once the bytes reached the chosen file or the download was
// handed over; false when the student cancelled the dialog or the write failed
// (the failure is shown; the browser then keeps the old file as it was).
export async function DateiAblegen(name: string, bytes: Uint8Array, typ = "application/octet-stream"): Promise<boolean> {
  const blob = new Blob([bytes as BlobPart], { type: typ });
  const w = window as unknown as SpeicherFenster;
  if (w.showSaveFilePicker) {
    let ziel: { createWritable(): Promise<Schreiber> } | null = null;
    try {
      ziel = await w.showSaveFilePicker({ suggestedName: name });
    } catch (e) {
      if (e instanceof DOMException && e.name === "AbortError") return false;
      // Other failures (no permission for the dialog): the download instead.
    }
    if (ziel) {
      let schreiber: Schreiber | null = null;
      try {
        schreiber = await ziel.createWritable();
        await schreiber.write(blob);
        await schreiber.close();
        return true;
      } catch (e) {
        await schreiber?.abort?.().catch(() => undefined);
        void MeldungZeigen(`Die Datei "${name}" konnte nicht gespeichert werden: ${e instanceof Error ? e.message : String(e)}`);
        return false;
      }
    }
  }
  const a = document.createElement("a");
  a.href = URL.createObjectURL(blob);
  a.download = name;
  document.body.appendChild(a);
  a.click();
  a.remove();
  setTimeout(() => URL.revokeObjectURL(a.href), 60_000);
  return true;
}
