/*
 * Stands in for the user by recording each request and answering from queues filled beforehand,
 * with typed values written into the shared design case.
 */
#include "UserDialogs.h"

#include "DesignCase.h"

void ScriptedUser::message(const std::string& text) { messages.push_back(text); }

bool ScriptedUser::askYesNo(const std::string& text)
{
    questions.push_back(text);
    if (yesNoAnswers.empty())
        return true;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

void ScriptedUser::askDesignForce()
{
    ++designForceRequests;
    // An empty queue leaves Nd_E as it was, so one entry can serve several slender elements.
    if (!designForces.empty()) {
        state_.Nd_E = designForces.front();
        designForces.pop_front();
    }
}

void ScriptedUser::askStiffenerSpacing()
{
    ++stiffenerRequests;
    if (!stiffenerSpacings.empty()) {
        state_.a = stiffenerSpacings.front();
        stiffenerSpacings.pop_front();
    }
}

void ScriptedUser::declineSection()
{
    ++declines;
    // Unlike rejectSection, which only counts, declining also changes the design case.
    state_.Etapa = 1;
}
