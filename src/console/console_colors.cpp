/*
 * Turns named colours into attribute values and sends them to the console's current output. The
 * fixed setters go through apply(), while color() takes a value from its caller and reports the
 * result. No earlier colour is remembered here, so code that changes the colour for one message
 * must set the normal one again itself.
 */
#include "console/console_colors.h"

#include "console/console.h"

namespace {
// Looks up out() on each call, so colours follow whichever console is installed at that moment.
// The result of setAttribute is dropped.
void apply(unsigned attribute) {
    console::out().setAttribute(attribute);
}
}  // namespace

// 0x0C is background 0, black, and foreground 12 = 8 + 4, intensity plus red.
void setRedonBlack() {
    apply(0x0C);
}
void setGreenonBlack() {
    apply(0x0A);
}
void setYellowonBlack() {
    apply(0x0E);
}
void setMagentaonBlack() {
    apply(0x0D);
}
void setCyanonBlack() {
    apply(0x0B);
}
void setWhiteonBlack() {
    apply(0x0F);
}
void setRedonWhite() {
    apply(0xFC);
}
void setBlackonWhite() {
    apply(0xF0);
}
void setGreenonWhite() {
    apply(0xFA);
}
// The 3f in these names is this setter's whole attribute; its siblings keep only the background 3
// and change the low digit, as in 0x30.
void setWhiteon3f() {
    apply(0x3F);
}
void setBlackon3f() {
    apply(0x30);
}
void setRedon3f() {
    apply(0x3C);
}
void setYellowon3f() {
    apply(0x3E);
}
void setGreenon3f() {
    apply(0x3A);
}
void setCayonon3f() {
    apply(0x3B);
}
void setMagentaon3f() {
    apply(0x3D);
}
void setWhiteon4f() {
    apply(0x4F);
}
void setBlackon4f() {
    apply(0x40);
}
// Foreground 12 and background 4 are both red, so only the intensity bit tells them apart.
void setRedon4f() {
    apply(0x4C);
}
void setYellowon4f() {
    apply(0x4E);
}
void setCayonon4f() {
    apply(0x4B);
}
void setGreenon4f() {
    apply(0x4A);
}
void setMagentaon4f() {
    apply(0x4D);
}
void setWhiteon5f() {
    apply(0x5F);
}
void setBlackon5f() {
    apply(0x50);
}
void setRedon5f() {
    apply(0x5C);
}
void setYellowon5f() {
    apply(0x5E);
}
void setCayonon5f() {
    apply(0x5B);
}
void setGreenon5f() {
    apply(0x5A);
}
void setMagentaon5f() {
    apply(0x5D);
}

void setTraceColour() {
    apply(kTraceColour);
}

void setCodeColour() {
    apply(kCodeColour);
}

// The cast comes before the mask so that negative values are well defined: -1 gives 0xFFFF, and
// 0x1005F gives 0x005F.
bool color(int _color) {
    return console::out().setAttribute(static_cast<unsigned>(_color) & 0xFFFFu);
}

// The attributes repeat those in the setters' bodies, so change both together. An entry too few
// would still compile and leave a null name and function pointer at the end. The trace and code
// colours are not listed.
const ColorSetter kColorSetters[30] = {
    {"setRedonBlack", setRedonBlack, 0x0C},
    {"setGreenonBlack", setGreenonBlack, 0x0A},
    {"setYellowonBlack", setYellowonBlack, 0x0E},
    {"setMagentaonBlack", setMagentaonBlack, 0x0D},
    {"setCyanonBlack", setCyanonBlack, 0x0B},
    {"setWhiteonBlack", setWhiteonBlack, 0x0F},
    {"setRedonWhite", setRedonWhite, 0xFC},
    {"setBlackonWhite", setBlackonWhite, 0xF0},
    {"setGreenonWhite", setGreenonWhite, 0xFA},
    {"setWhiteon3f", setWhiteon3f, 0x3F},
    {"setBlackon3f", setBlackon3f, 0x30},
    {"setRedon3f", setRedon3f, 0x3C},
    {"setYellowon3f", setYellowon3f, 0x3E},
    {"setGreenon3f", setGreenon3f, 0x3A},
    {"setCayonon3f", setCayonon3f, 0x3B},
    {"setMagentaon3f", setMagentaon3f, 0x3D},
    {"setWhiteon4f", setWhiteon4f, 0x4F},
    {"setBlackon4f", setBlackon4f, 0x40},
    {"setRedon4f", setRedon4f, 0x4C},
    {"setYellowon4f", setYellowon4f, 0x4E},
    {"setCayonon4f", setCayonon4f, 0x4B},
    {"setGreenon4f", setGreenon4f, 0x4A},
    {"setMagentaon4f", setMagentaon4f, 0x4D},
    {"setWhiteon5f", setWhiteon5f, 0x5F},
    {"setBlackon5f", setBlackon5f, 0x50},
    {"setRedon5f", setRedon5f, 0x5C},
    {"setYellowon5f", setYellowon5f, 0x5E},
    {"setCayonon5f", setCayonon5f, 0x5B},
    {"setGreenon5f", setGreenon5f, 0x5A},
    {"setMagentaon5f", setMagentaon5f, 0x5D},
};
