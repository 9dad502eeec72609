#include "idle_rule.h"

#include <gtest/gtest.h>

#include <string>

namespace veltra {
namespace {

// Writes down what the rule asked for, one letter each: S started a saver,
// A armed the delay, C cancelled it.
class Recorder : public IdleRule::Effects {
public:
    void StartSaver() override { log += 'S'; }
    void ArmDelay() override { log += 'A'; }
    void CancelDelay() override { log += 'C'; }
    std::string Take() { return std::exchange(log, std::string()); }
    std::string log;
};

class IdleRuleTest : public ::testing::Test {
protected:
    Recorder effects;
    IdleRule rule{effects};
};

TEST_F(IdleRuleTest, ASaverStartsOncePerIdlePeriodAndAgainOnlyAfterInputAndIdle) {
    rule.OnIdle();
    EXPECT_EQ(effects.Take(), "S");
    rule.OnSaverEnded();
    // Ended at once (refused, or crashed): the same idle period starts no other.
    rule.OnIdle();
    rule.OnDelayPassed();
    EXPECT_EQ(effects.Take(), "");
    rule.OnActive();
    rule.OnIdle();
    EXPECT_EQ(effects.Take(), "CS");
}

TEST_F(IdleRuleTest, NoSecondSaverWhileOneRuns) {
    rule.OnIdle();
    // Input that the saver let pass (a movement in its first second).
    rule.OnActive();
    rule.OnIdle();
    EXPECT_EQ(effects.Take(), "SC");
    rule.OnSaverEnded();
    rule.OnActive();
    rule.OnIdle();
    EXPECT_EQ(effects.Take(), "CS");
}

TEST_F(IdleRuleTest, AHoldKeepsTheSaverBackAndItsEndStartsTheIdleTimeAgain) {
    rule.OnHeld(true);
    rule.OnIdle();
    EXPECT_EQ(effects.Take(), "C");
    rule.OnHeld(false);
    EXPECT_EQ(effects.Take(), "A");
    rule.OnDelayPassed();
    EXPECT_EQ(effects.Take(), "S");
}

TEST_F(IdleRuleTest, InputOrANewHoldCancelsTheDelayAfterAHold) {
    rule.OnHeld(true);
    rule.OnIdle();
    rule.OnHeld(false);
    rule.OnActive();
    EXPECT_EQ(effects.Take(), "CAC");
    rule.OnDelayPassed();  // one that was already on its way
    EXPECT_EQ(effects.Take(), "");
    rule.OnIdle();
    EXPECT_EQ(effects.Take(), "S");
    rule.OnSaverEnded();
    rule.OnActive();
    effects.Take();

    rule.OnHeld(true);
    rule.OnIdle();
    rule.OnHeld(false);
    rule.OnHeld(true);
    rule.OnDelayPassed();
    EXPECT_EQ(effects.Take(), "CAC");
}

TEST_F(IdleRuleTest, AHoldThatEndsWhileTheSessionIsInUseChangesNothing) {
    rule.OnHeld(true);
    rule.OnHeld(false);
    EXPECT_EQ(effects.Take(), "C");
    rule.OnIdle();
    EXPECT_EQ(effects.Take(), "S");
}

TEST_F(IdleRuleTest, SimulatedActivityPutsTheSaverOffByAnIdleTime) {
    // Before the idle period: it begins only one idle time later.
    rule.OnActivitySimulated();
    rule.OnIdle();
    EXPECT_EQ(effects.Take(), "A");
    // During it: the delay starts again.
    rule.OnActivitySimulated();
    EXPECT_EQ(effects.Take(), "A");
    rule.OnDelayPassed();
    EXPECT_EQ(effects.Take(), "S");
    rule.OnSaverEnded();
    // Real input since: the next idle period counts from it alone.
    rule.OnActivitySimulated();
    rule.OnActive();
    rule.OnIdle();
    EXPECT_EQ(effects.Take(), "CS");
}

}  // namespace
}  // namespace veltra
