// The questions a calculation asks in the middle of its work. The windows
// implement it with the real message boxes and dialogs; the tests with
// ScriptedUser. A calculation never includes a window header.
#pragma once

#include <deque>
#include <string>
#include <vector>

struct DesignCase;

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // Information box: no icon, one OK button.
    virtual void message(const std::string& text) = 0;
    // Confirmation box with Yes and No; true unless the user answered No.
    virtual bool askYesNo(const std::string& text) = 0;
    // The design-force dialog; it stores Nd_E before it returns.
    virtual void askDesignForce() = 0;
    // The stiffener dialog; it stores a before it returns.
    virtual void askStiffenerSpacing() = 0;
    // The user declined a section whose slenderness exceeds the limit: send
    // him back to where a section of the current type is entered.
    virtual void rejectSection() = 0;
    // The user declined to go on with a section after the compression
    // warning: close the results window and reopen (axial) or close
    // (flexure) the section window of the current type.
    virtual void declineSection() = 0;
    // The decimal separator of the user's regional settings.
    virtual char decimalSeparator() const = 0;
};

// Scripted answers for the tests of the calculations.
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
