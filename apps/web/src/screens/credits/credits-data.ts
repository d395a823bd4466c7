/**
 * Sources of the sign drawings that were not drawn here. Every sign and plate
 * picture the program ships today is our own drawing, so both lists are empty;
 * a drawing taken from elsewhere gets its entry here together with the picture.
 */
export type CreditLicense = "CC BY-SA 3.0" | "CC BY-SA 4.0" | "Public domain" | "CC0";

export interface SignCredit {
  /** File name of the source drawing on Wikimedia Commons. */
  file: string;
  /** Address of that file's page. */
  url: string;
  license: CreditLicense;
  /** Author line as the source gives it. */
  author: string;
}

/** What was changed on a plate to match clause 176: the letter written on it, or the sign whose symbol it carries. */
export type PlateChange = { letter: string } | { sign: string };

export interface PlateCredit extends SignCredit {
  change: PlateChange;
}

export type PlateKey = "children" | "disabled" | "learner" | "new-driver" | "studded";

/** The identification plates, in the order the credits page lists them. */
export const PLATE_KEYS: readonly PlateKey[] = ["children", "disabled", "learner", "new-driver", "studded"];

/** Sign credits by the sign's number in the rules (`1.1`, `3.24`, `7.4.5`). */
export const SIGN_CREDITS: Readonly<Record<string, SignCredit>> = {};

/** Plate credits for the plates whose drawing comes from elsewhere. */
export const PLATE_CREDITS: Readonly<Partial<Record<PlateKey, PlateCredit>>> = {};
