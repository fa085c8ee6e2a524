// Keyboard reading over the scripted terminal: idle procedure, hooks, pushed keys, mouse
// position, what the terminal was shown, and the end of the script.
#include "terminal/console.h"

#include <gtest/gtest.h>

#include "terminal/scripted_terminal.h"

namespace zel {
namespace {

// Runs a Console over a ScriptedTerminal, which hands out queued keys and clicks and records what
// it was shown. Drawing goes to the console's screen first and reaches the terminal when ReadKey
// has to wait or a delay begins, so the tests compare the two sides before and after such calls.
// While waiting, the idle procedure runs, and key hooks may alter or drop a key before ReadKey
// returns it. The terminal is declared before its console because the console works on that same
// object.
TEST(ScriptedConsole, KeysComeInScriptOrderAndTheScreenIsShownBeforeEachWait) {
  ScriptedTerminal terminal;
  terminal.AddText("ab");
  terminal.AddKey(keys::kF10);
  Console console(terminal);
  console.screen().Write(1, 1, 0x1F, "Hello");
  console.screen().SetCursor(3, 2);
  EXPECT_EQ(console.ReadKey(), 'a');
  EXPECT_EQ(terminal.Row(1).substr(0, 5), "Hello");
  EXPECT_EQ(terminal.AttributeAt(1, 1), 0x1F);
  EXPECT_EQ(terminal.CursorColumn(), 3);
  EXPECT_EQ(terminal.CursorRow(), 2);
  console.screen().Write(1, 1, 0x1F, "World");
  EXPECT_EQ(terminal.Row(1).substr(0, 5), "Hello");  // not shown until the next wait
  EXPECT_EQ(console.ReadKey(), 'b');
  EXPECT_EQ(terminal.Row(1).substr(0, 5), "World");
  EXPECT_EQ(console.ReadKey(), keys::kF10);
  // The script is empty now, but it counts as exhausted only when a read goes past its end.
  EXPECT_FALSE(terminal.Exhausted());
}

TEST(ScriptedConsole, ClicksReportTheirPosition) {
  ScriptedTerminal terminal;
  terminal.AddClick(40, 12);
  terminal.AddDoubleClick(7, 3);
  terminal.AddClick(1, 25, keys::kRightClick);
  Console console(terminal);
  EXPECT_EQ(console.ReadKey(), keys::kLeftClick);
  EXPECT_EQ(console.keyboard().MouseColumn(), 40);
  EXPECT_EQ(console.keyboard().MouseRow(), 12);
  // A double click is delivered as a plain left click followed by the double click, so one
  // scripted entry takes two reads.
  EXPECT_EQ(console.ReadKey(), keys::kLeftClick);
  EXPECT_EQ(console.ReadKey(), keys::kDoubleClick);
  EXPECT_EQ(console.keyboard().MouseColumn(), 7);
  EXPECT_EQ(console.ReadKey(), keys::kRightClick);
  EXPECT_EQ(console.keyboard().MouseRow(), 25);
}

TEST(ScriptedConsole, IdleProcedureRunsWhileWaitingNotForPushedKeys) {
  ScriptedTerminal terminal;
  terminal.AddKey('x');
  Console console(terminal);
  int idle_calls = 0;
  console.keyboard().SetIdleProcedure([&] { ++idle_calls; });
  // The pushed key is returned ahead of the scripted 'x', and as nothing had to be waited for, the
  // idle procedure does not run.
  console.keyboard().PushKey(keys::kAltF);
  EXPECT_EQ(console.ReadKey(), keys::kAltF);
  EXPECT_EQ(idle_calls, 0);
  EXPECT_EQ(console.ReadKey(), 'x');
  EXPECT_EQ(idle_calls, 1);
}

TEST(ScriptedConsole, IdleDrawingIsShownBeforeTheWait) {
  ScriptedTerminal terminal;
  terminal.AddKey('x');
  Console console(terminal);
  // The idle procedure must run before the screen is shown; in the opposite order this character
  // would not reach the terminal in time for the wait.
  console.keyboard().SetIdleProcedure([&] { console.screen().Write(78, 1, 0x07, "C"); });
  console.ReadKey();
  EXPECT_EQ(terminal.CharAt(78, 1), 'C');
}

TEST(ScriptedConsole, HooksChangeOrSwallowKeysAndCanBeRemoved) {
  ScriptedTerminal terminal;
  terminal.AddKeys({keys::kF1, 'a', 'b', keys::kF1});
  Console console(terminal);
  int help_calls = 0;
  // A hook returns true to swallow the key and false to let it through. It receives the key by
  // reference, so it can also replace it. The number returned here is needed later to remove the
  // hook.
  int help = console.keyboard().AddKeyHook([&](KeyCode& key) {
    if (key != keys::kF1) return false;
    ++help_calls;
    return true;
  });
  console.keyboard().AddKeyHook([](KeyCode& key) {
    if (key == 'a') key = 'A';
    return false;
  });
  // One call uses up two scripted keys, since a swallowed key makes ReadKey go on to the next.
  EXPECT_EQ(console.ReadKey(), 'A');  // F1 swallowed, 'a' changed
  EXPECT_EQ(help_calls, 1);
  console.keyboard().RemoveKeyHook(help);
  EXPECT_EQ(console.ReadKey(), 'b');
  EXPECT_EQ(console.ReadKey(), keys::kF1);
  EXPECT_EQ(help_calls, 1);
}

TEST(ScriptedConsole, PollingFindsNoKeyWhenTheScriptIsEmpty) {
  ScriptedTerminal terminal;
  Console console(terminal);
  EXPECT_EQ(console.keyboard().PollKey(), keys::kNone);
  EXPECT_FALSE(console.keyboard().KeyPressed());
  EXPECT_FALSE(console.EscapePressed());
  // Polling an empty script is harmless: only a read that must deliver a key counts as running
  // past the end.
  EXPECT_FALSE(terminal.Exhausted());
}

TEST(ScriptedConsole, EscapePressedDropsOtherKeysAndSeesEsc) {
  ScriptedTerminal terminal;
  terminal.AddKeys({'x', 'y', keys::kEsc, 'z'});
  Console console(terminal);
  // The keys 'x' and 'y' are discarded and Esc is consumed, but the search stops there, which
  // leaves 'z' for the next read.
  EXPECT_TRUE(console.EscapePressed());
  EXPECT_EQ(console.ReadKey(), 'z');
}

TEST(ScriptedConsole, KeyPressedLeavesTheKeyWaiting) {
  ScriptedTerminal terminal;
  terminal.AddKey('q');
  Console console(terminal);
  EXPECT_TRUE(console.keyboard().KeyPressed());
  EXPECT_EQ(console.ReadKey(), 'q');
}

TEST(ScriptedConsole, AnExhaustedScriptGivesEscThenAltXAndIsReported) {
  ScriptedTerminal terminal;
  Console console(terminal);
  EXPECT_EQ(console.ReadKey(), keys::kEsc);
  EXPECT_TRUE(terminal.Exhausted());
  // Starts at 1 because one Esc has already been read: 1 + 999 makes 1000 of them, and read 1001
  // gives Alt-X.
  for (int i = 1; i < 1000; ++i) ASSERT_EQ(console.ReadKey(), keys::kEsc);
  EXPECT_EQ(console.ReadKey(), keys::kAltX);
  EXPECT_EQ(terminal.ReadsPastEnd(), 1001);
}

TEST(ScriptedConsoleDeathTest, AProgramThatNeverStopsReadingIsStopped) {
  // The threadsafe style runs the test program anew for the dying child instead of continuing from
  // a bare fork.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  ScriptedTerminal terminal;
  Console console(terminal);
  // The endless loop can end only if the terminal stops the process; the text is looked for in the
  // child's error output.
  EXPECT_DEATH(
      {
        for (;;) console.ReadKey();
      },
      "script ran out");
}

TEST(ScriptedConsole, DelaysAreCountedNotWaited) {
  ScriptedTerminal terminal;
  Console console(terminal);
  console.screen().Write(1, 1, 0x07, "x");
  // The terminal adds the 2000 to a counter and returns at once, so the test takes no real time.
  console.Delay(2000);
  EXPECT_EQ(terminal.PausedMilliseconds(), 2000);
  EXPECT_EQ(terminal.CharAt(1, 1), 'x');  // shown before the pause
}

TEST(ScriptedConsole, MonochromeFollowsTheTerminal) {
  ScriptedTerminal mono;
  mono.SetHasColours(false);
  Console console(mono);
  EXPECT_TRUE(console.IsMonochrome());
  ScriptedTerminal colour;
  Console colour_console(colour);
  EXPECT_FALSE(colour_console.IsMonochrome());
}

}  // namespace
}  // namespace zel
