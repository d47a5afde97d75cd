/*
 * Turns UI components into renderer calls in window pixels. Image multiplies its colours by the
 * tint and the group alpha, while Shadow applies the group alpha alone. Corner radii and outline
 * widths are scaled by both the canvas factor and the object's lossy x scale, so they grow with
 * the rectangle they belong to.
 */
#include "engine/ui/Graphic.h"

#include "engine/GameObject.h"
#include "engine/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ComponentRoles.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Rect UiDrawContext::ScreenRect(const RectTransform& rect) const { return canvas.WorldRectToScreen(rect.worldRect()); }

RectTransform& Graphic::rectTransform() const { return RectTransform::Of(gameObject()); }

// Of adds the rectangle when the object has none, so it exists before layout or the first draw
// asks for it.
void Graphic::Awake() { RectTransform::Of(gameObject()); }

Color Graphic::DrawColor(Color base, float groupAlpha) const {
    return {base.r * tint_.r, base.g * tint_.g, base.b * tint_.b, base.a * tint_.a * groupAlpha};
}

void Image::Draw(UiDrawContext& context) {
    Color c = DrawColor(color, context.alpha);
    RectTransform& rt = rectTransform();
    float scale = context.canvas.scaleFactor();
    Vector3 lossy = transform().lossyScale();
    if (!sprite.empty()) {
        if (c.a <= 0) return;
        Rect local = rt.rect();
        // Only the centre is mapped and the size is scaled apart from it, because the rotation is
        // passed on separately. ScreenRect would give the larger bounding box of a turned sprite.
        Vector2 centre = context.canvas.WorldToScreen(transform().TransformPoint({local.x + local.width / 2, local.y + local.height / 2, 0}));
        float w = local.width * lossy.x * scale, h = local.height * lossy.y * scale;
        context.renderer.DrawSprite(sprite, {centre.x - w / 2, centre.y - h / 2, w, h}, c, -transform().rotation());
        return;
    }
    // A ring is a transparent fill with an outline: each part is drawn on its own alpha.
    Color o = DrawColor(outlineColor, context.alpha);
    bool outlined = outlineWidth > 0 && o.a > 0;
    if (c.a <= 0 && !outlined) return;
    Rect screen = context.ScreenRect(rt);
    float radius = cornerRadius * scale * lossy.x;
    if (c.a > 0) context.renderer.FillRoundedRect(screen, radius, c);
    if (outlined) context.renderer.StrokeRoundedRect(screen, radius, outlineWidth * scale * lossy.x, o);
}

void Shadow::Draw(UiDrawContext& context) {
    Color c = effectColor.WithAlpha(effectColor.a * context.alpha);
    if (c.a <= 0) return;
    Image* image = nullptr;
    // Inside the loop c is a component and hides the colour c. A graphic that is not an Image
    // leaves image null and the search goes on; with none found the shadow has square corners.
    for (auto& c : gameObject().components())
        if ((RolesOf(*c) & kRoleGraphic) && (image = dynamic_cast<Image*>(c.get()))) break;
    RectTransform& rt = RectTransform::Of(gameObject());
    float scale = context.canvas.scaleFactor();
    Rect world = rt.worldRect();
    world.x += effectDistance.x;
    world.y += effectDistance.y;
    float radius = image ? image->cornerRadius * scale * transform().lossyScale().x : 0;
    context.renderer.DrawShadow(context.canvas.WorldRectToScreen(world), radius, softness * scale, c);
}

}  // namespace engine
