export interface SignRow {
  readonly id: string;
  readonly label?: string;
  readonly x: number;
  readonly y: number;
  readonly h: number;
  readonly faces: number;
}
export interface SignPostRow {
  readonly x: number;
  readonly y: number;
  readonly h: number;
  readonly r: number;
}
export const signRows: readonly SignRow[] = [];
export const signPostRows: readonly SignPostRow[] = [];
