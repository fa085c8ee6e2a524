// Key codes of the toolkit: a character key is its character code, an extended key is
// 256 + its PC scan code, mouse clicks are 513 and 514. Keys the PC gave no code of their
// own (Shift-Up, a double click, ...) have codes above 600.
#pragma once

namespace zel {

using KeyCode = int;

namespace keys {

inline constexpr KeyCode kNone = 0;  // no key (a poll that found nothing)

// Character keys with names.
inline constexpr KeyCode kBackspace = 8;
inline constexpr KeyCode kTab = 9;
inline constexpr KeyCode kCtrlEnter = 10;  // Ctrl-J on a terminal
inline constexpr KeyCode kEnter = 13;
inline constexpr KeyCode kEsc = 27;
inline constexpr KeyCode kSpace = 32;
inline constexpr KeyCode kCtrlBackspace = 127;

// Ctrl-A .. Ctrl-Z are 1 .. 26 (Ctrl-H, Ctrl-I, Ctrl-J, Ctrl-M coincide with the keys above).
constexpr KeyCode CtrlKey(char letter) {
  return (letter >= 'a' && letter <= 'z')   ? letter - 'a' + 1
         : (letter >= 'A' && letter <= 'Z') ? letter - 'A' + 1
                                            : kNone;
}

inline constexpr KeyCode kExtended = 256;
constexpr KeyCode Extended(int scan_code) { return kExtended + scan_code; }

inline constexpr KeyCode kShiftTab = Extended(15);

// Alt-letters.
inline constexpr KeyCode kAltQ = Extended(16);
inline constexpr KeyCode kAltW = Extended(17);
inline constexpr KeyCode kAltE = Extended(18);
inline constexpr KeyCode kAltR = Extended(19);
inline constexpr KeyCode kAltT = Extended(20);
inline constexpr KeyCode kAltY = Extended(21);
inline constexpr KeyCode kAltU = Extended(22);
inline constexpr KeyCode kAltI = Extended(23);
inline constexpr KeyCode kAltO = Extended(24);
inline constexpr KeyCode kAltP = Extended(25);
inline constexpr KeyCode kAltA = Extended(30);
inline constexpr KeyCode kAltS = Extended(31);
inline constexpr KeyCode kAltD = Extended(32);
inline constexpr KeyCode kAltF = Extended(33);
inline constexpr KeyCode kAltG = Extended(34);
inline constexpr KeyCode kAltH = Extended(35);
inline constexpr KeyCode kAltJ = Extended(36);
inline constexpr KeyCode kAltK = Extended(37);
inline constexpr KeyCode kAltL = Extended(38);
inline constexpr KeyCode kAltZ = Extended(44);
inline constexpr KeyCode kAltX = Extended(45);
inline constexpr KeyCode kAltC = Extended(46);
inline constexpr KeyCode kAltV = Extended(47);
inline constexpr KeyCode kAltB = Extended(48);
inline constexpr KeyCode kAltN = Extended(49);
inline constexpr KeyCode kAltM = Extended(50);

// Function keys: F1..F10, Shift-, Ctrl- and Alt-F1..F10 (n = 1..10).
constexpr KeyCode FunctionKey(int n) { return Extended(58 + n); }
constexpr KeyCode ShiftFunctionKey(int n) { return Extended(83 + n); }
constexpr KeyCode CtrlFunctionKey(int n) { return Extended(93 + n); }
constexpr KeyCode AltFunctionKey(int n) { return Extended(103 + n); }
inline constexpr KeyCode kF1 = FunctionKey(1);
inline constexpr KeyCode kF2 = FunctionKey(2);
inline constexpr KeyCode kF3 = FunctionKey(3);
inline constexpr KeyCode kF4 = FunctionKey(4);
inline constexpr KeyCode kF5 = FunctionKey(5);
inline constexpr KeyCode kF6 = FunctionKey(6);
inline constexpr KeyCode kF7 = FunctionKey(7);
inline constexpr KeyCode kF8 = FunctionKey(8);
inline constexpr KeyCode kF9 = FunctionKey(9);
inline constexpr KeyCode kF10 = FunctionKey(10);
inline constexpr KeyCode kF11 = Extended(133);  // enhanced keyboard
inline constexpr KeyCode kF12 = Extended(134);

// Cursor block.
inline constexpr KeyCode kHome = Extended(71);
inline constexpr KeyCode kUp = Extended(72);
inline constexpr KeyCode kPgUp = Extended(73);
inline constexpr KeyCode kLeft = Extended(75);
inline constexpr KeyCode kRight = Extended(77);
inline constexpr KeyCode kEnd = Extended(79);
inline constexpr KeyCode kDown = Extended(80);
inline constexpr KeyCode kPgDn = Extended(81);
inline constexpr KeyCode kIns = Extended(82);
inline constexpr KeyCode kDel = Extended(83);

inline constexpr KeyCode kCtrlLeft = Extended(115);
inline constexpr KeyCode kCtrlRight = Extended(116);
inline constexpr KeyCode kCtrlEnd = Extended(117);
inline constexpr KeyCode kCtrlPgDn = Extended(118);
inline constexpr KeyCode kCtrlHome = Extended(119);
inline constexpr KeyCode kCtrlPgUp = Extended(132);
// Enhanced-keyboard codes.
inline constexpr KeyCode kCtrlUp = Extended(141);
inline constexpr KeyCode kCtrlDown = Extended(145);
inline constexpr KeyCode kCtrlIns = Extended(146);
inline constexpr KeyCode kCtrlDel = Extended(147);

// Alt-1 .. Alt-9, Alt-0 (digit '0'..'9').
constexpr KeyCode AltDigitKey(char digit) {
  return digit == '0'                     ? Extended(129)
         : (digit >= '1' && digit <= '9') ? Extended(120 + digit - '1')
                                          : kNone;
}
inline constexpr KeyCode kAltMinus = Extended(130);
inline constexpr KeyCode kAltEquals = Extended(131);

// Mouse buttons, reported with the mouse position.
inline constexpr KeyCode kLeftClick = 513;
inline constexpr KeyCode kRightClick = 514;

// Codes of our own for keys the PC did not tell apart.
inline constexpr KeyCode kShiftUp = 601;
inline constexpr KeyCode kShiftDown = 602;
inline constexpr KeyCode kShiftLeft = 603;
inline constexpr KeyCode kShiftRight = 604;
inline constexpr KeyCode kShiftHome = 605;
inline constexpr KeyCode kShiftEnd = 606;
inline constexpr KeyCode kShiftPgUp = 607;
inline constexpr KeyCode kShiftPgDn = 608;
inline constexpr KeyCode kShiftIns = 609;
inline constexpr KeyCode kShiftDel = 610;
inline constexpr KeyCode kDoubleClick = 611;  // left button, twice at the same place
inline constexpr KeyCode kWheelUp = 612;
inline constexpr KeyCode kWheelDown = 613;
inline constexpr KeyCode kCtrlShiftLeft = 614;
inline constexpr KeyCode kCtrlShiftRight = 615;
inline constexpr KeyCode kAltUp = 616;
inline constexpr KeyCode kAltDown = 617;
inline constexpr KeyCode kAltLeft = 618;
inline constexpr KeyCode kAltRight = 619;
// The scripted terminal's key list is used up (see scripted_terminal.h).
inline constexpr KeyCode kScriptEnd = 699;

// Alt + letter or digit; kNone for other characters.
constexpr KeyCode AltKey(char c) {
  constexpr int kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                   49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (c >= 'a' && c <= 'z') return Extended(kLetterScan[c - 'a']);
  if (c >= 'A' && c <= 'Z') return Extended(kLetterScan[c - 'A']);
  return AltDigitKey(c);
}

// The letter or digit of an Alt key (upper case), or 0 when the code is no Alt-letter/digit.
constexpr char AltKeyChar(KeyCode code) {
  for (char c = 'A'; c <= 'Z'; ++c)
    if (AltKey(c) == code) return c;
  for (char c = '0'; c <= '9'; ++c)
    if (AltDigitKey(c) == code) return c;
  return 0;
}

constexpr bool IsCharacterKey(KeyCode code) { return code > 0 && code < kExtended; }
constexpr bool IsMouseKey(KeyCode code) {
  return code == kLeftClick || code == kRightClick || code == kDoubleClick || code == kWheelUp ||
         code == kWheelDown;
}

static_assert(kAltF == 289 && kAltX == 301 && kF1 == 315 && kF9 == 323 && kF10 == 324);
static_assert(kUp == 328 && kDown == 336 && kCtrlPgUp == 388);
static_assert(AltKey('y') == kAltY && AltKeyChar(kAltM) == 'M' && AltKey('1') == Extended(120));

}  // namespace keys
}  // namespace zel
