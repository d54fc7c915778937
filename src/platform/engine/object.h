#pragma once

#include <memory>
#include <string>

namespace velmor {

// Base of everything a script can hold: an identity and a destroyed flag.
// Scene objects and components are owned by the scene; everyone else holds
// a Ref<T>, which reads as null once the object is destroyed.
class Object : public std::enable_shared_from_this<Object> {
  public:
    Object();
    virtual ~Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    int instanceId() const { return instanceId_; }
    bool destroyed() const { return destroyed_; }
    // Name of the concrete class, for log lines and script errors.
    std::string typeName() const;

  protected:
    void markDestroyed() { destroyed_ = true; }

  private:
    int instanceId_;
    bool destroyed_ = false;
};

// Strips namespaces from a demangled C++ type name ("velmor::PatchScene" -> "PatchScene").
std::string ShortTypeName(const std::type_info& type);

// Weak handle on an engine object: null once the object is gone or destroyed.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(const std::shared_ptr<T>& object) : object_(object) {}
    template <class U>
    Ref(const Ref<U>& other) : object_(other.weak()) {}

    std::shared_ptr<T> lock() const {
        auto strong = object_.lock();
        if (strong && strong->destroyed())
            return nullptr;
        return strong;
    }
    T* get() const { return lock().get(); }
    bool IsNull() const { return get() == nullptr; }
    explicit operator bool() const { return !IsNull(); }
    T* operator->() const { return get(); }
    const std::weak_ptr<T>& weak() const { return object_; }

    bool operator==(const Ref& other) const {
        return !object_.owner_before(other.object_) && !other.object_.owner_before(object_);
    }

  private:
    std::weak_ptr<T> object_;
};

}  // namespace velmor
