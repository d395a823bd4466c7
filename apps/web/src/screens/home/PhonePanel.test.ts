import { describe, expect, it } from "vitest";
import { PHONE_LINK } from "../../app/config";
import { encodePhoneLink } from "./PhonePanel";

describe("phone link QR code", () => {
  it("is a 360 px PNG picture", async () => {
    const url = await encodePhoneLink(PHONE_LINK);
    expect(url).toMatch(/^data:image\/png;base64,/);
    const png = Buffer.from(url!.split(",")[1]!, "base64");
    expect([png.readUInt32BE(16), png.readUInt32BE(20)]).toEqual([360, 360]);
  });

  it("gives no picture when the text cannot be encoded", async () => {
    expect(await encodePhoneLink("x".repeat(5000))).toBeNull();
  });
});
