const parts = new Intl.Collator("en", { numeric: true });

/** Compares sign numbers part by part as numbers: `1.2` < `1.10` < `1.11.1`. */
export function compareSignNumbers(a: string, b: string): number {
  const left = a.split(".");
  const right = b.split(".");
  for (let i = 0; i < Math.min(left.length, right.length); i += 1) {
    const order = parts.compare(left[i]!, right[i]!);
    if (order !== 0) return order;
  }
  return left.length - right.length;
}
