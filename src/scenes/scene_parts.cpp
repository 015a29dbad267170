// Scene parts: the pieces every scene of the game starts from.
#include "scenes/scene_parts.h"

namespace scenes {

engine::Camera* AddMainCamera() {
    engine::GameObject* obj = engine::GameObject::Create("Main Camera");
    obj->transform().SetPosition({0, 0, -10});
    auto* cam = obj->AddComponent<engine::Camera>();
    cam->backgroundColor = kLightBackground;
    return cam;
}

engine::Canvas* AddCanvas(const std::string& name, int sortingOrder) {
    engine::GameObject* obj = engine::GameObject::Create(name, nullptr, true);
    obj->rectTransform()->Stretch();
    auto* canvas = obj->AddComponent<engine::Canvas>();
    canvas->sortingOrder = sortingOrder;
    return canvas;
}

engine::GameObject* AddRect(const std::string& name, engine::GameObject& parent, engine::Vec2 pos,
                            engine::Vec2 size) {
    engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
    obj->rectTransform()->sizeDelta = size;
    obj->rectTransform()->SetAnchoredPosition(pos);
    return obj;
}

engine::Text* AddLabel(const std::string& name, engine::GameObject& parent, const std::string& text,
                       float fontSize, float y) {
    engine::GameObject* obj = engine::GameObject::CreateUI(name, &parent);
    engine::RectTransform* rt = obj->rectTransform();
    rt->sizeDelta = {1000, fontSize * 1.5f};
    rt->SetAnchoredPosition({0, y});
    auto* label = obj->AddComponent<engine::Text>();
    label->text = text;
    label->fontSize = fontSize;
    label->color = kLightForeground;
    return label;
}

}  // namespace scenes
