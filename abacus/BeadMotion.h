#pragma once

namespace platform {
class Transform;
}
class SoundEffectMng;

/// The automatic move that both bead kinds run, seen through the bead's own fields: the one-bead
/// counts upward and the five-bead downward, so only the two end positions tell them apart. Made
/// for one call from the bead's fields; it must not outlive them.
class BeadMotion {
public:
    /// The bead's two end positions, local Y.
    struct Ends {
        float rest;
        float counted;
    };
    /// The bead's own fields that the move reads and writes.
    struct Fields {
        bool& isAddProc;
        bool& isAdded;
        bool& isForceProc;
        float& movetime;
        float& timetmp;
    };

    /// `travel` is the distance between the ends (the bead's DIFF_LOCAL_Y).
    BeadMotion(platform::Transform& transform, Ends ends, float travel, Fields fields)
        : _transform(transform), _ends(ends), _travel(travel), _fields(fields) {}

    /// Starts a move of `time` seconds toward the counted position, or toward rest.
    void Start(float time, bool toCounted);
    /// One frame of `deltaTime` seconds of the move under way, if any. The move runs from the far
    /// end whatever the bead's position was; at its end the bead takes its new counted state and
    /// clicks through `player` when `isSEON`.
    void Step(float deltaTime, SoundEffectMng* player, bool isSEON);

    static float LocalY(const platform::Transform& transform);
    static void SetLocalY(platform::Transform& transform, float y);

private:
    platform::Transform& _transform;
    Ends _ends;
    float _travel;
    Fields _fields;
};
