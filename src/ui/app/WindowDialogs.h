// The calculations' questions answered by the program's real windows.
#pragma once

#include "core/app/UserDialogs.h"

// Implements the calculations' UserDialogs interface on top of the window registry, so that they
// can ask the user something without knowing the windows.
struct Windows;

class WindowDialogs : public UserDialogs {
public:
    explicit WindowDialogs(Windows& windows) : reg_(windows) {}

    void message(const std::string& text) override;
    bool askYesNo(const std::string& text) override;
    void askDesignForce() override;
    void askStiffenerSpacing() override;
    void rejectSection() override;
    void declineSection() override;
    bool retypeNetArea(const std::string& text) override;
    char decimalSeparator() const override;

private:
    // Not owned: the registry creates this object and deletes it in its own destructor.
    Windows& reg_;
};
