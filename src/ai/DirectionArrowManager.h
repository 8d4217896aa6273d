#pragma once
#include <array>
#include <memory>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/StaticState.h"

namespace hopline::platform {
class GameObject;
class Material;
struct Sprite;
}  // namespace hopline::platform

namespace hopline {

class DirectionArrow;
struct CourseDefinition;

// Gives every arrow of one course copy the same colour, drawn at random when the copy wakes.
class DirectionArrowManager : public platform::Component {
public:
    // One sprite per ArrowDirection, indexed by its value.
    using ArrowSet = std::vector<std::shared_ptr<platform::Sprite>>;

    // The theme's arrow pictures: green, blue and red sets. The theme manager fills the slot; without it the
    // arrows keep the look they were built with.
    class ArrowSprites {
    public:
        virtual ~ArrowSprites() = default;
        virtual const ArrowSet& greenArrows() const = 0;
        virtual const ArrowSet& blueArrows() const = 0;
        virtual const ArrowSet& redArrows() const = 0;
    };
    static inline platform::Instance<ArrowSprites> sprites;

    std::vector<DirectionArrow*> arrows;

    // The course's arrow signs, in one holder under the course copy's root; a course without arrows gets none.
    static void AddTo(platform::GameObject& courseRoot, const CourseDefinition& course);

    void Start() override;
    // The colour drawn for this copy: 0 green, 1 blue, 2 red; -1 before the first frame.
    int colour() const { return _colour; }

private:
    int _colour = -1;
    std::shared_ptr<platform::Material> _material;  // the shape every arrow of this copy is drawn in
};

}  // namespace hopline
