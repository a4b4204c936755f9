// What a number conversion tells a view (such as the trace) about its steps.
#pragma once

#include <string>

class ConversionObserver {
   public:
    // Whether the steps are still shown. While false, a core may skip the
    // work of describing steps and report their number through skipped().
    virtual bool showing() const { return true; }
    // The value as a sum of terms: the digit `digit`, worth `value`, times
    // srcBase^power gives `term`, and the terms so far add up to `sum`.
    virtual void added(char /*digit*/, int /*value*/, int /*srcBase*/, int /*power*/,
                       long long /*term*/, long long /*sum*/) {}
    // The value built exactly, digit by digit (when the terms do not fit 32
    // bits): previous x srcBase + value gives `now` (decimal digit strings).
    virtual void accumulated(char /*digit*/, int /*value*/, const std::string& /*previous*/,
                             int /*srcBase*/, const std::string& /*now*/) {}
    // One division for the digits in base `base`: dividend / base gives
    // `quotient` and `remainder`, whose digit was put in front of the digits
    // found before, giving `digits` (decimal strings for the numbers).
    virtual void divided(const std::string& /*dividend*/, int /*base*/,
                         const std::string& /*quotient*/, int /*remainder*/,
                         const std::string& /*digits*/) {}
    // `n` steps done without being described.
    virtual void skipped(long long /*n*/) {}

   protected:
    ~ConversionObserver() = default;
};
