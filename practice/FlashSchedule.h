#pragma once

/// When each number of a flash run shows and goes, in seconds from the moment the first one shows.
/// The whole time splits into equal units, four for each number and one for each blank between
/// two numbers, so every number gets the same share and the last one goes when the whole time
/// is up.
class FlashSchedule {
public:
    static constexpr int UNITS_SHOWN = 4;
    static constexpr int UNITS_BLANK = 1;
    /// Slack when a moment is compared with the time summed from frame times: frame times come as
    /// floats, which over a minute add up to within about 4 µs of the true time, and a moment this
    /// close after the start of a frame is taken as falling on that frame.
    static constexpr double TIME_TOLERANCE = 1e-5;

    /// What shows at a moment of the run: a number's index, a blank, or the end.
    struct Moment {
        /// The number shown, or -1 in a blank and at the end.
        int shown = -1;
        bool finished = false;
        friend bool operator==(const Moment&, const Moment&) = default;
    };

    FlashSchedule() = default;
    /// `count` numbers over `seconds`; a count below 1 or a time not above 0 is a run that is over.
    FlashSchedule(int count, double seconds);

    Moment At(double elapsed) const;
    double WholeTime() const { return _seconds; }

private:
    int _count = 0;
    double _seconds = 0.0;
    int _units = 0;
};
