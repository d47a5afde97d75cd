#pragma once

#include <memory>
#include <type_traits>

namespace engine {

// Base of everything the engine owns (scene objects and components). Owners hold shared
// pointers; everyone else holds Handles, which read as gone once the owner let go.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;
};

template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::weak_ptr<T> p) : ptr_(std::move(p)) {}
    Handle(T* object) {
        if (object) ptr_ = std::static_pointer_cast<T>(object->shared_from_this());
    }
    Handle(T& object) : Handle(&object) {}
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Handle(const Handle<U>& other) : ptr_(other.Weak()) {}

    // The object, or nullptr once it has been destroyed.
    T* Get() const { return ptr_.lock().get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool operator==(const Handle& o) const { return !ptr_.owner_before(o.ptr_) && !o.ptr_.owner_before(ptr_); }
    bool operator==(std::nullptr_t) const { return ptr_.expired(); }
    std::weak_ptr<T> Weak() const { return ptr_; }

    template <class U>
    Handle<U> As() const {
        auto p = std::dynamic_pointer_cast<U>(ptr_.lock());
        return Handle<U>(std::weak_ptr<U>(p));
    }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace engine
