// What the page and the blocking's worker tell each other.
import type { Aufzeichnung } from "../bruecke-typen";

export interface BlockungsAuftrag {
  // kurslotse-stufe's arguments (without the program name), the year group's
  // files by their path in the worker's memory, and a settings file to write first.
  args: string[];
  dateien: { pfad: string; bytes: Uint8Array }[];
  einstellungen: { pfad: string; text: string } | null;
  // Courses the teacher pinned to a band (1-based), added to the settings as rules.
  fest: { kurs: string; schiene: number }[];
  // Target course size (0: from the maximum), -1 to keep the settings' own.
  ziel: number;
}

export interface Kurslistendaten {
  titel: string;
  // The printable lists as the C++ draws them, a recorded page each.
  seiten: Aufzeichnung[];
  listen: { kurs: string; schiene: number; schueler: { nachname: string; vorname: string; art: string }[] }[];
}

export type Datei = { name: string; bytes: Uint8Array };

export type BlockungsMeldung =
  // The plan so far: the program's JSON and text of it.
  | { art: "fortschritt"; json: string; text: string }
  | {
      art: "fertig";
      status: number;
      aus: string;
      fehler: string;
      text: string;
      kurslisten: Kurslistendaten | null;
      csv: Datei[];
      kurs42: Datei[];
      // HiGHS's model status of each exact run (7: optimal, 13: time limit).
      mipStatus: number[];
    }
  | { art: "abbruch"; fehler: string };
