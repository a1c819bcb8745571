/*
 * Builds small canvases in a headless run, sends pointer events through the platform queue and
 * checks the resulting rectangles, hit lists, clicks, tints and scroll positions. The helpers of
 * `UiTest` create the objects and play one pointer event per frame, and the button and scroll
 * fixtures add a ready-made scene in `SetUp`. Coordinates are screen pixels with the origin at the
 * lower left and y pointing up, on a screen of 1280×720. Layout tests read `screenRect` directly,
 * whereas input tests need frames to run before their effect can be seen.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "support/Harness.h"

namespace {

using engine::Button;
using engine::Canvas;
using engine::Color;
using engine::EventSystem;
using engine::GameObject;
using engine::Image;
using engine::Layer;
using engine::Rect;
using engine::RectTransform;
using engine::ScrollRect;
using engine::Vector2;

// Half of 1280×720. A rectangle anchored at the middle of a root canvas with position (0, 0) has
// its centre here, so this point hits it.
constexpr Vector2 kCentre{640, 360};

// A headless run with helpers that build canvases and rectangles.
class UiTest : public testing::Test {
protected:
    // The helper is static because objects are created through `GameObject::Create`, without
    // naming a runtime. It relies on the fixture's harness having been built first.
    static GameObject& MakeCanvas(const std::string& name, int sortingOrder) {
        GameObject& object = GameObject::Create(name);
        object.AddComponent<Canvas>().SetSortingOrder(sortingOrder);
        object.AddComponent<RectTransform>();
        return object;
    }
    // A child rectangle anchored at the parent's centre.
    static RectTransform& MakeRect(GameObject& parent, const std::string& name, Vector2 position,
                                   Vector2 size) {
        RectTransform& rect = parent.CreateChild(name).AddComponent<RectTransform>();
        // Position and size are offsets from the anchors, so they keep their meaning when a test
        // changes the anchors later. With anchors (0, 0) to (1, 1) and size (0, 0) the rectangle
        // fills its parent, and a size of (-20, -20) leaves a margin of 10 on each side.
        rect.SetAnchoredPosition(position);
        rect.SetSize(size);
        return rect;
    }
    // The image is what makes the rectangle visible to raycasts, since a fresh one is a raycast
    // target. A rectangle from `MakeRect` alone is not hit.
    static GameObject& MakeImage(GameObject& parent, const std::string& name, Vector2 position,
                                 Vector2 size) {
        GameObject& object = MakeRect(parent, name, position, size).gameObject();
        object.AddComponent<Image>();
        return object;
    }
    // Keeps the order of `RaycastAll`, front first, so an expected list checks both which targets
    // are hit and how they are stacked.
    static std::vector<std::string> NamesHitAt(Vector2 point) {
        std::vector<std::string> names;
        for (const engine::RaycastResult& hit : EventSystem::current().RaycastAll(point)) {
            names.push_back(hit.gameObject->name());
        }
        return names;
    }
    // The queued event takes effect only when a frame runs. Running one frame per event keeps
    // press, move and release apart, so the state between them can be checked.
    void Press(Vector2 at) {
        harness.platform().QueuePointerDown(at);
        harness.Frames(1);
    }
    void MoveTo(Vector2 at) {
        harness.platform().QueuePointerMove(at);
        harness.Frames(1);
    }
    // Takes its own position, which may differ from the last move. Tests use this to lift the
    // pointer somewhere it was not seen before.
    void ReleaseAt(Vector2 at) {
        harness.platform().QueuePointerUp(at);
        harness.Frames(1);
    }

    testing_support::Harness harness{false};
};

// Compares to within a thousandth of a pixel, since scaled and anchored positions are computed in
// floats. `what` names the table row, because one test checks many rectangles.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.width, expected.width, 1e-3f) << what;
    EXPECT_NEAR(actual.height, expected.height, 1e-3f) << what;
}

// ---- RectTransform ---------------------------------------------------------

TEST_F(UiTest, RectTransformPlacesItsRectangleByAnchorsPivotPositionAndScale) {
    GameObject& canvas = MakeCanvas("canvas", 0);
    // The pivot is the point of the rectangle that is placed at anchor plus position. For
    // "upper-right" that is (1280 - 5, 720 - 5) = (1275, 715); with the pivot in the upper right
    // corner, 100×50 pixels extend left and down from there to (1175, 665). "top bar" is stretched
    // only across, so its width is 1280 + 0, while its height is simply 80 below y = 720.
    const struct {
        const char* name;
        Vector2 anchorMin, anchorMax, pivot, position, size;
        float scale;
        Rect expected;
    } cases[] = {
        {"centred",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 100},
         1,
         {590, 310, 100, 100}},
        {"lower-left", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {50, 40}, 1, {10, 20, 50, 40}},
        {"upper-right", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {100, 50}, 1, {1175, 665, 100, 50}},
        {"stretched with margin",
         {0, 0},
         {1, 1},
         {.5f, .5f},
         {0, 0},
         {-20, -20},
         1,
         {10, 10, 1260, 700}},
        {"top bar", {0, 1}, {1, 1}, {.5f, 1}, {0, 0}, {0, 80}, 1, {0, 640, 1280, 80}},
        {"scaled about its pivot",
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {0, 0},
         {100, 100},
         2,
         {640, 360, 200, 200}},
        {"scaled to nothing",
         {.5f, .5f},
         {.5f, .5f},
         {.5f, .5f},
         {0, 0},
         {100, 100},
         0,
         {640, 360, 0, 0}},
    };
    for (const auto& c : cases) {
        RectTransform& rect = MakeRect(canvas, c.name, c.position, c.size);
        rect.SetAnchors(c.anchorMin, c.anchorMax);
        rect.SetPivot(c.pivot);
        // Scaling works about the pivot. With pivot (0, 0) the corner stays at (640, 360) and the
        // size doubles to 200, while a scale of 0 shrinks the rectangle to that one point.
        rect.transform().SetLocalScale({c.scale, c.scale, 1});
        ExpectRect(rect.screenRect(), c.expected, c.name);
    }
}

TEST_F(UiTest, AParentsScaleAndPositionCarryToItsChildren) {
    GameObject& canvas = MakeCanvas("canvas", 0);
    // The root canvas covers the screen whatever its own transform says.
    canvas.transform().SetLocalPosition({300, 300, 0});
    RectTransform& popup = MakeRect(canvas, "popup", {0, 0}, {200, 200});
    popup.transform().SetLocalScale({0.5f, 0.5f, 1});
    // The child's offset shrinks along with its size: 100 * 0.5 puts its centre 50 pixels right of
    // the popup's, at x = 690. Its width of 50 then starts at 665.
    RectTransform& child = MakeRect(popup.gameObject(), "child", {100, 0}, {100, 100});
    ExpectRect(popup.screenRect(), {590, 310, 100, 100}, "popup");
    ExpectRect(child.screenRect(), {665, 335, 50, 50}, "child");

    // The move is given in screen pixels but stored in the parent's units, so 10 pixels become 10
    // / 0.5 = 20 and the position goes from 100 to 120.
    child.MoveOnScreen({10, -10});
    EXPECT_FLOAT_EQ(child.anchoredPosition().x, 120.0f) << "screen pixels through the 0.5 scale";
    EXPECT_FLOAT_EQ(child.anchoredPosition().y, -20.0f);
}

// ---- raycasts --------------------------------------------------------------

TEST_F(UiTest, RaycastAllListsTargetsFrontFirstAcrossCanvasesAndSiblings) {
    // The popup canvas is created first: the sorting order, not creation, puts it in front.
    GameObject& popups = MakeCanvas("popups", 200);
    // Later siblings lie in front of earlier ones, and a child lies in front of its parent but
    // behind the parent's later siblings. That is why "child" comes between "second" and "first"
    // in the expected list.
    GameObject& hud = MakeCanvas("hud", 0);
    GameObject& background = MakeImage(hud, "background", {0, 0}, {0, 0});
    background.GetComponent<RectTransform>()->SetAnchors({0, 0}, {1, 1});
    GameObject& first = MakeImage(hud, "first", {0, 0}, {200, 200});
    MakeImage(first, "child", {0, 0}, {50, 50});
    MakeImage(hud, "second", {0, 0}, {100, 100});
    // The next three cover the centre as well but must not appear in the lists: an inactive
    // object, a disabled image, and a text that is not a raycast target.
    MakeImage(hud, "inactive", {0, 0}, {300, 300}).SetActive(false);
    MakeImage(hud, "disabled", {0, 0}, {300, 300}).GetComponent<Image>()->SetEnabled(false);
    GameObject& label = MakeRect(hud, "label", {0, 0}, {300, 300}).gameObject();
    label.AddComponent<engine::Text>().SetRaycastTarget(false);
    GameObject& dialog = MakeImage(popups, "dialog", {0, 0}, {20, 20});
    dialog.SetLayer(Layer::UI);

    // The second point, 80 right of the centre, lies inside "first", which reaches 100 pixels out,
    // but beyond "second" (50), "child" (25) and "dialog" (10). The third lies near the screen
    // corner, where only the stretched background reaches.
    const struct {
        Vector2 point;
        std::vector<std::string> expected;
    } cases[] = {
        {kCentre, {"dialog", "second", "child", "first", "background"}},
        {kCentre + Vector2{80, 0}, {"first", "background"}},
        {{5, 5}, {"background"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(NamesHitAt(c.point), c.expected) << "at " << c.point.x << ", " << c.point.y;
    }

    const std::vector<engine::RaycastResult> hits = EventSystem::current().RaycastAll(kCentre);
    EXPECT_EQ(hits.front().layer, Layer::UI);
    EXPECT_EQ(hits.front().sortingOrder, 200);
    EXPECT_EQ(hits.back().layer, Layer::Default);

    // The two canvases are switched off in different ways, one through its object and one through
    // its component. Both have to drop out for the list to be empty.
    popups.SetActive(false);
    hud.GetComponent<Canvas>()->SetEnabled(false);
    EXPECT_TRUE(NamesHitAt(kCentre).empty()) << "an inactive or disabled canvas takes no hits";
}

// The panel spans x from 590 to 690, so the centre is over it and (10, 10) is not. The answer has
// to change with each move, with no press involved.
TEST_F(UiTest, IsPointerOverUIFollowsThePointer) {
    GameObject& hud = MakeCanvas("hud", 0);
    MakeImage(hud, "panel", {0, 0}, {100, 100});
    MoveTo(kCentre);
    EXPECT_TRUE(EventSystem::current().IsPointerOverUI());
    MoveTo({10, 10});
    EXPECT_FALSE(EventSystem::current().IsPointerOverUI());
}

// ---- buttons ---------------------------------------------------------------

class UiButtonTest : public UiTest {
protected:
    // The image on the button's object is both its hit area and what carries the tint. The
    // listener added here stays first in the list, ahead of those that a test adds.
    void SetUp() override {
        hud = &MakeCanvas("hud", 0);
        GameObject& object = MakeImage(*hud, "play", {0, 0}, {200, 80});
        button = &object.AddComponent<Button>();
        button->onClick().AddListener([this] { ++clicks; });
        // The label covers the button's centre: a tap on it belongs to the button.
        MakeRect(object, "label", {0, 0}, {150, 40}).gameObject().AddComponent<engine::Text>();
    }
    Color playTint() const { return button->GetComponent<Image>()->tint(); }

    GameObject* hud = nullptr;
    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(UiButtonTest, ClicksOnlyWhenPressedAndReleasedOverTheButton) {
    const Vector2 outside{100, 100};
    // This point is 95 pixels from the centre, inside the button's half width of 100 but outside
    // the label's 75. It tests the button's own image, while the centre tests a press that lands
    // on the label.
    const Vector2 edge = kCentre + Vector2{95, 0};
    // A click needs press and release over the same button, not at the same point: "slid off and
    // back" is released 30 pixels from where it was pressed and still counts. What the pointer
    // crossed in between does not matter.
    const struct {
        const char* path;
        std::vector<Vector2> points;  // press, moves..., release
        int expectedClicks;
    } cases[] = {
        {"tap", {kCentre, kCentre}, 1},
        {"tap at the edge", {edge, edge}, 1},
        {"released outside", {kCentre, outside}, 0},
        {"pressed outside", {outside, kCentre}, 0},
        {"slid off and back", {kCentre, outside, kCentre + Vector2{30, 0}}, 1},
    };
    for (const auto& c : cases) {
        clicks = 0;
        Press(c.points.front());
        // Plays only the points between the first and the last. A path of two points has none, so
        // a tap is a press followed directly by a release.
        for (std::size_t i = 1; i + 1 < c.points.size(); ++i) {
            MoveTo(c.points[i]);
        }
        ReleaseAt(c.points.back());
        EXPECT_EQ(clicks, c.expectedClicks) << c.path;
    }
}

// The counter is not reset between the steps, so it has to stay at 1 while the button is first not
// interactable and then inactive. The button is made interactable again before its object is
// switched off, so that only the inactive state can explain the missing click.
TEST_F(UiButtonTest, HarnessClickGoesThroughTheEventSystem) {
    harness.Click(*button);
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    harness.Click(*button);
    EXPECT_EQ(clicks, 1) << "a disabled button ignores clicks";
    EXPECT_EQ(playTint(), button->tints().disabled);

    button->SetInteractable(true);
    button->gameObject().SetActive(false);
    harness.Click(*button);
    EXPECT_EQ(clicks, 1) << "an inactive button ignores clicks";
}

// The first click is blocked by a later sibling and the second passes once that sibling is no
// longer a target. It stays a non-target afterwards, so the last block can come only from the
// full-screen image on the canvas with the higher sorting order.
TEST_F(UiButtonTest, ACoveringTargetBlocksTheButton) {
    GameObject& overlay = MakeImage(*hud, "overlay", {0, 0}, {400, 400});
    harness.Click(*button);
    EXPECT_EQ(clicks, 0) << "covered by a later sibling";

    overlay.GetComponent<Image>()->SetRaycastTarget(false);
    harness.Click(*button);
    EXPECT_EQ(clicks, 1) << "a non-target graphic lets the tap through";

    GameObject& popups = MakeCanvas("popups", 200);
    MakeImage(popups, "dim", {0, 0}, {0, 0})
        .GetComponent<RectTransform>()
        ->SetAnchors({0, 0}, {1, 1});
    harness.Click(*button);
    EXPECT_EQ(clicks, 1) << "covered by a canvas in front";
}

// Both buttons have the same rectangle and "locked" is the later sibling. It does not react
// itself, but the press must stop there and not fall through to the button that could.
TEST_F(UiButtonTest, ANonInteractableButtonInFrontTakesThePressFromTheOneBehind) {
    GameObject& front = MakeImage(*hud, "locked", {0, 0}, {200, 80});
    front.AddComponent<Button>().SetInteractable(false);
    harness.Click(*button);
    EXPECT_EQ(clicks, 0);
}

// The tint follows the pointer during a press, while the animation belongs to the press itself: it
// runs once on the way down and is not repeated when the pointer slides back over the button.
TEST_F(UiButtonTest, TintAndPressAnimationFollowThePress) {
    int animations = 0;
    button->SetPressAnimation([&animations] { ++animations; });

    Press(kCentre);
    EXPECT_EQ(animations, 1);
    EXPECT_EQ(playTint(), button->tints().pressed);
    MoveTo({100, 100});
    EXPECT_EQ(playTint(), button->tints().normal) << "the press shows only over the button";
    MoveTo(kCentre);
    EXPECT_EQ(playTint(), button->tints().pressed);
    ReleaseAt(kCentre);
    EXPECT_EQ(playTint(), button->tints().normal);
    EXPECT_EQ(animations, 1);

    button->SetInteractable(false);
    Press(kCentre);
    ReleaseAt(kCentre);
    EXPECT_EQ(animations, 1) << "no animation for a disabled button";
}

// Three listeners run in the order they were added: the counter from `SetUp`, one that replaces
// the whole list, and one that destroys the button. The click must work from the listeners present
// when it began, so the third still runs although it has just been removed, and the eight new ones
// do not.
TEST_F(UiButtonTest, ListenersMayChangeTheListenersOrDestroyTheButtonWhileClicked) {
    int lateClicks = 0;
    button->onClick().AddListener([this, &lateClicks] {
        button->onClick().RemoveAllListeners();
        for (int i = 0; i < 8; ++i) {
            button->onClick().AddListener([&lateClicks] { ++lateClicks; });
        }
    });
    button->onClick().AddListener([this] { engine::Destroy(&button->gameObject()); });
    // Turns false once the button is destroyed. The plain `button` pointer cannot show this and
    // must not be used after the click.
    const engine::Ref<Button> alive(button);

    harness.Click(*button);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(lateClicks, 0) << "listeners added during a click wait for the next one";
    EXPECT_FALSE(alive) << "the listener after the one that changed the list still ran";
}

// ---- scroll views ----------------------------------------------------------

// A 400×300 view at the screen centre over a 400×1000 list anchored at its top.
class UiScrollTest : public UiTest {
protected:
    // The chain is view, viewport, content: the viewport fills the view and masks what lies
    // outside, and the content moves inside it. With anchor and pivot both at the top, content y =
    // 0 shows the top of the list, and y = 1000 - 300 = 700 shows its bottom.
    void SetUp() override {
        GameObject& canvas = MakeCanvas("hud", 0);
        GameObject& view = MakeImage(canvas, "scroll", {0, 0}, {400, 300});
        scroll = &view.AddComponent<ScrollRect>();
        RectTransform& viewport = MakeRect(view, "viewport", {0, 0}, {0, 0});
        viewport.SetAnchors({0, 0}, {1, 1});
        viewport.gameObject().AddComponent<engine::RectMask2D>();
        content = &MakeRect(viewport.gameObject(), "content", {0, 0}, {400, 1000});
        content->SetAnchors({0.5f, 1}, {0.5f, 1});
        content->SetPivot({0.5f, 1});
        scroll->SetViewport(viewport);
        scroll->SetContent(*content);
        scroll->SetHorizontal(false);
    }
    // The pointer comes up away from where it was last held, as a quick flick does.
    void Drag(Vector2 from, Vector2 by) {
        // Half the way is covered by a move and the other half only by the release. A scroll view
        // that ignored the release position would move the content half as far as the tests
        // expect.
        Press(from);
        MoveTo(from + by * 0.5f);
        ReleaseAt(from + by);
    }

    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

// The vertical value runs from 1 at the top to 0 at the bottom, so content y is (1 - value) * 700:
// setting 0.25 gives 525. Values outside 0 to 1 are clamped. Across, the content is as wide as the
// viewport, so there is no range and the 0.5 that is set has no effect.
TEST_F(UiScrollTest, NormalizedPositionReadsAndMovesTheContent) {
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().y, 1.0f) << "the top of the list shows";
    EXPECT_FLOAT_EQ(scroll->normalizedPosition().x, 0.0f) << "the list fits across";
    const struct {
        float set, reads, contentY;
    } cases[] = {
        {0.0f, 0.0f, 700.0f}, {0.25f, 0.25f, 525.0f}, {1.0f, 1.0f, 0.0f},
        {1.5f, 1.0f, 0.0f},   {-1.0f, 0.0f, 700.0f},
    };
    for (const auto& c : cases) {
        scroll->SetNormalizedPosition({0.5f, c.set});
        EXPECT_NEAR(scroll->normalizedPosition().y, c.reads, 1e-4f) << "set " << c.set;
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-2f) << "set " << c.set;
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f) << "nothing to scroll across";
    }
}

// Content follows the pointer one to one, so dragging up by 100 pixels gives y = 100 with nothing
// lost when the drag is first recognised. The list stops at 0 and 700 however far the pointer
// goes.
TEST_F(UiScrollTest, DraggingMovesTheContentWithinItsEdges) {
    const struct {
        Vector2 drag;
        float contentY;
    } cases[] = {
        {{0, 100}, 100.0f},
        {{0, -100}, 0.0f},  // already at the top
        {{0, 2000}, 700.0f},
        {{150, 0}, 0.0f},  // horizontal scrolling is off
    };
    for (const auto& c : cases) {
        // Back to the top before each drag, because the expected positions are absolute and the
        // drag before may have left the list at 700.
        scroll->SetNormalizedPosition({0, 1});
        Drag(kCentre, c.drag);
        EXPECT_NEAR(content->anchoredPosition().y, c.contentY, 1e-2f)
            << "drag " << c.drag.x << ", " << c.drag.y;
        EXPECT_FLOAT_EQ(content->anchoredPosition().x, 0.0f);
    }
}

TEST_F(UiScrollTest, ItemsClickOnATapButNotOnADragNorWhenScrolledAway) {
    int clicks = 0;
    // Near the top of the list, then one that starts below the view.
    GameObject& shown = MakeImage(content->gameObject(), "level_1", {0, -50}, {300, 80});
    shown.GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    shown.AddComponent<Button>().onClick().AddListener([&clicks] { ++clicks; });
    GameObject& hidden = MakeImage(content->gameObject(), "level_9", {0, -400}, {300, 80});
    hidden.GetComponent<RectTransform>()->SetAnchors({0.5f, 1}, {0.5f, 1});
    // Adds 100 where the other item adds 1, so the single counter also tells which of the two was
    // clicked.
    hidden.AddComponent<Button>().onClick().AddListener([&clicks] { clicks += 100; });

    // The view's top edge is at y = 360 + 150 = 510, so this item's centre is at 460, well inside
    // the view.
    const Vector2 onShown = shown.GetComponent<RectTransform>()->screenRect().center();
    harness.TapScreen(onShown.x, onShown.y);
    EXPECT_EQ(clicks, 1);

    // Scrolled a little and back: the pointer ends on the same item, yet it was a drag.
    Press(onShown);
    // Moving 40 pixels away makes the press a drag, and coming back does not undo that. The
    // content returns to 0 with the pointer, so only the remembered drag keeps the item from being
    // clicked.
    MoveTo(onShown + Vector2{0, 40});
    MoveTo(onShown);
    ReleaseAt(onShown);
    EXPECT_EQ(clicks, 1) << "a drag is not a click";
    EXPECT_NEAR(content->anchoredPosition().y, 0.0f, 1e-2f);

    scroll->SetNormalizedPosition({0, 1});
    // `screenRect` ignores the mask and gives y = 510 - 400 = 110, below the view's lower edge at
    // 210. The point is still on the screen, so the tap is delivered, and the mask alone has to
    // keep it from the item.
    const Vector2 onHidden = hidden.GetComponent<RectTransform>()->screenRect().center();
    harness.TapScreen(onHidden.x, onHidden.y);
    EXPECT_EQ(clicks, 1) << "the viewport's mask hides the item from the pointer";
}

}  // namespace
