// The Battle Calculator window: twelve weapons and hit points for each of two
// units, and the four times the battle answers.
#pragma once

#include <array>

#include "form.h"

namespace calc::battle {

class TForm1 : public TForm {
public:
    TForm1();

    // The number field EditN, N from 1 to 80.
    TEdit& Field(int number) const;

    void Button1Click();  // "Calculate"

private:
    std::array<TEdit*, 80> fields_{};
};

}  // namespace calc::battle
