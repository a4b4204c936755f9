// The named text colours of the console. Each setter changes the colour of
// all text written after it, from exactly its position in the output on.
// An attribute is a Windows console text attribute: bits 0-3 the foreground
// palette index, bits 4-7 the background (bit 0 blue, 1 green, 2 red,
// 3 intensity). The normal colour is setWhiteon5f: bright white on purple.
// The program calls four of the thirty setters; all thirty stay, with
// `color`, as the console's palette that any text may be drawn in.
#pragma once

#include <cstdint>

// Every fixed setter with its attribute, in declaration order (for tests).
struct ColorSetter {
    const char* name;
    void (*set)();
    std::uint16_t attribute;
};
extern const ColorSetter kColorSetters[30];

void setRedonBlack();      // 0x0C
void setGreenonBlack();    // 0x0A
void setYellowonBlack();   // 0x0E
void setMagentaonBlack();  // 0x0D
void setCyanonBlack();     // 0x0B
void setWhiteonBlack();    // 0x0F
void setRedonWhite();      // 0xFC
void setBlackonWhite();    // 0xF0
void setGreenonWhite();    // 0xFA
void setWhiteon3f();       // 0x3F
void setBlackon3f();       // 0x30
void setRedon3f();         // 0x3C
void setYellowon3f();      // 0x3E
void setGreenon3f();       // 0x3A
void setCayonon3f();       // 0x3B
void setMagentaon3f();     // 0x3D
void setWhiteon4f();       // 0x4F
void setBlackon4f();       // 0x40
void setRedon4f();         // 0x4C
void setYellowon4f();      // 0x4E
void setCayonon4f();       // 0x4B
void setGreenon4f();       // 0x4A
void setMagentaon4f();     // 0x4D
void setWhiteon5f();       // 0x5F
void setBlackon5f();       // 0x50
void setRedon5f();         // 0x5C
void setYellowon5f();      // 0x5E
void setCayonon5f();       // 0x5B
void setGreenon5f();       // 0x5A
void setMagentaon5f();     // 0x5D

// The trace's lines: bright yellow on blue, a background of their own apart
// from the dialogue's purple. It reads at 7:1 or better on the usual
// palettes (xterm's, VGA's, the Windows console's, old and new), where black
// on the dialogue's purple reads at 2.2:1 to 4.5:1.
constexpr std::uint16_t kTraceColour = 0x1E;
void setTraceColour();
// The lines of code beside the trace's lines (--code): grey on the trace's
// blue, dimmer than its lines' yellow and as plain on every palette.
constexpr std::uint16_t kCodeColour = 0x17;
void setCodeColour();

// Sets the attribute to the low 16 bits of `_color`; true when a colour
// sequence was written (colours are on).
bool color(int _color);
