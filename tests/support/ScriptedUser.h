// Scripted answers for the tests of the calculations: the user of a test,
// who answers from lists and keeps every message and question.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "core/app/UserDialogs.h"

struct DesignCase;

class ScriptedUser : public UserDialogs {
public:
    explicit ScriptedUser(DesignCase& state, char separator = ',')
        : state_(state), separator_(separator) {}

    std::deque<bool> yesNoAnswers;        // consumed in order; Yes when empty
    std::deque<double> designForces;      // Nd_E typed in the design-force dialog
    std::deque<double> stiffenerSpacings; // a typed in the stiffener dialog

    std::vector<std::string> messages;    // every message and question, in order
    std::vector<std::string> questions;
    int designForceRequests = 0;
    int stiffenerRequests = 0;
    int rejections = 0;
    int declines = 0;

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void askDesignForce() override;
    void askStiffenerSpacing() override;
    void rejectSection() override { ++rejections; }
    // As the windows do, the stage goes back to where a section is chosen.
    void declineSection() override;
    char decimalSeparator() const override { return separator_; }

private:
    DesignCase& state_;
    char separator_;
};
