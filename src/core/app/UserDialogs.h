// The questions a calculation asks in the middle of its work. The windows
// implement it with the real message boxes and dialogs; the tests with
// scripted answers. A calculation never includes a window header.
#pragma once

#include <string>

// The yes/no questions a calculation asks, by name; each goes with its text,
// so an answerer (the checker) knows it without reading the sentence.
enum class Pergunta {
    ContinuarComEstePerfil,   // slenderness above the limit
    ContinuarComOMesmoPerfil  // reduced slenderness below 0.2 in compression
};

class UserDialogs {
public:
    virtual ~UserDialogs() = default;

    // Information box: no icon, one OK button.
    virtual void message(const std::string& text) = 0;
    // Confirmation box with Yes and No; true unless the user answered No.
    virtual bool askYesNo(const std::string& text) = 0;
    // A named question; by default the box with its text.
    virtual bool ask(Pergunta pergunta, const std::string& text)
    {
        static_cast<void>(pergunta);
        return askYesNo(text);
    }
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
    // A net area refused by the tension check: the message; true when the
    // user retyped Ct and An (stored) to check again. By default only the
    // message.
    virtual bool retypeNetArea(const std::string& text)
    {
        message(text);
        return false;
    }
    // The decimal separator of the user's regional settings.
    virtual char decimalSeparator() const = 0;
};
