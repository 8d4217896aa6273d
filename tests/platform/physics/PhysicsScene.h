/*
 * Gives the physics tests a scene, builders for boxes and racer-like capsules, and a text log of
 * contacts. A test builds its objects, calls Listen on those whose contacts matter, advances the
 * scene with Steps and then compares the log or the poses. The listeners share one log, so lines
 * from different objects stand in the order in which the call-backs arrived.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Scene.h"

namespace hopline::platform::testing {

// Writes every contact call-back its object receives as "<object> <event> <other object>".
class ContactLog : public Component {
public:
    std::vector<std::string>* log = nullptr;

    void OnTriggerEnter(Collider* other) override { Write("trigger-enter", other); }
    void OnTriggerStay(Collider* other) override { Write("trigger-stay", other); }
    void OnTriggerExit(Collider* other) override { Write("trigger-exit", other); }
    void OnCollisionEnter(const Collision& c) override {
        Write("collision-enter", c.collider);
        // Each new collision overwrites the one before, and an exit leaves it as it was, so the
        // details can still be read after the contact ends.
        lastCollision = c;
    }
    void OnCollisionExit(const Collision& c) override { Write("collision-exit", c.collider); }

    Collision lastCollision;

private:
    void Write(const char* event, Collider* other) {
        // Without a log nothing is written, which is the state of a component that was added
        // directly and not through Listen.
        if (log) log->push_back(name() + " " + event + " " + other->name());
    }
};

// A scene with a fixed step of 0.02 s, stepped one physics step per frame, and builders for the usual shapes.
class PhysicsScene : public ::testing::Test {
protected:
    static constexpr float kStep = 0.02f;

    void Steps(int count) { scene.RunFrames(count, kStep); }

    GameObject* Box(const std::string& name, const glm::vec3& position, const glm::vec3& size, int layer = 0,
                    bool trigger = false) {
        GameObject* object = scene.CreateGameObject(name);
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        auto* box = object->AddComponent<BoxCollider>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        return object;
    }

    // A racer-like body: a capsule of radius 0.5 and height 2, rotation locked, held at z = 0.
    GameObject* Racer(const std::string& name, const glm::vec3& position, int layer = 0) {
        GameObject* object = scene.CreateGameObject(name);
        object->transform()->SetPosition(position);
        object->SetLayer(layer);
        auto* capsule = object->AddComponent<CapsuleCollider>();
        capsule->SetRadius(0.5f);
        // The feet are 1 below the object's position, so a racer at y 1.5 stands on a surface at y
        // 0.5.
        capsule->SetHeight(2);
        capsule->SetFriction(0);
        auto* body = object->AddComponent<Rigidbody>();
        body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionZ);
        return object;
    }

    ContactLog* Listen(GameObject* object) {
        auto* listener = object->AddComponent<ContactLog>();
        // The pointer refers to the fixture's own member, so the text is read there and not from
        // the listener.
        listener->log = &log;
        return listener;
    }

    Scene scene;
    std::vector<std::string> log;
};

}  // namespace hopline::platform::testing
