// A share of an operation's progress. The root scope of an operation spans
// the whole status (0 … 100); a child scope takes `weight` units of its
// parent's range, starting where the parent stands, and completes them when
// it is destroyed. A scope's own range is 0 … 100 until SetRange changes it.
//
// Readers open and close a child scope per record, millions of times per
// file, so making and ending one allocates nothing, takes no lock and costs a
// call and a few arithmetic operations; the observer of the status is told
// only when the value has visibly moved.
#pragma once

#include "host/Base_NoCopy.hpp"
#include "host/Base_ProgressStatus.hpp"
#include "host/MorviCore_Export.hpp"

namespace morvi {

class MORVICORE_EXPORT Base_ProgressScope : public Base_NoCopy
{
public:
    // The root scope: with a negative weight it spans the whole status and
    // starts a new operation, putting the value back to 0 (a cancellation
    // request stays); otherwise it takes `theWeight` points of the status
    // from its current value.
    explicit Base_ProgressScope (Base_ProgressStatus& theStatus, double theWeight = -1.0);

    // A child worth `theWeight` units of the parent's range.
    Base_ProgressScope (const Base_ProgressScope& theParent, double theWeight);

    // A child completes its share in the parent; the root completes the
    // status's span.
    ~Base_ProgressScope();

    // Sets this scope's own range; progress within it restarts at `theMin`.
    // An empty or reversed range makes every child worth nothing.
    void SetRange (double theMin, double theMax);

    double Min() const;
    double Max() const;

    // Where this scope stands in the status's 0 … 100.
    double GlobalPosition() const;

private:
    void Advance (double theUnits) const;
    void Report (double theValue) const;
    void Notify() const;

    internal::Base_ProgressStatusData* myStatus;
    const Base_ProgressScope* myParent;
    double myWeight;
    double myStart;               // status value where this scope begins
    double mySpan;                // status points this scope is worth
    double myMin;
    double myMax;
    mutable double myPosition;    // units done, counted from myMin
    double myUnit;                // status points per unit of the range
};

} // namespace morvi
