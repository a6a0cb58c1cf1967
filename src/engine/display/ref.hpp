#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>
#include <utility>

namespace engine {

class Node;

/// Points at a node until the node is removed, and is empty from then on: it cannot dangle.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(T& node) : node_(&node), in_tree_(node.presence()) {}

    T* get() const { return in_tree_ && *in_tree_ ? node_ : nullptr; }
    explicit operator bool() const { return get() != nullptr; }

    T* operator->() const { return &**this; }
    T& operator*() const {
        if (!*this) throw std::logic_error("use of a display object that was removed");
        return *node_;
    }

private:
    T* node_ = nullptr;
    std::shared_ptr<const bool> in_tree_;
};

/// A `Ref` that removes its node when it is dropped or replaced.
template <class T>
class Owned {
public:
    Owned() = default;
    explicit Owned(T& node) : node_(node) {}
    Owned(Owned&& other) noexcept : node_(std::exchange(other.node_, {})) {}
    Owned& operator=(Owned&& other) noexcept {
        replace(std::exchange(other.node_, {}));
        return *this;
    }
    template <class Derived>
        requires std::is_base_of_v<T, Derived>
    Owned(Owned<Derived>&& other) {
        if (Derived* const node = std::move(other).release()) node_ = Ref<T>(*node);
    }
    ~Owned() { reset(); }

    T* get() const { return node_.get(); }
    explicit operator bool() const { return get() != nullptr; }
    T* operator->() const { return &*node_; }
    T& operator*() const { return *node_; }

    void reset() { replace({}); }

    /// Leaves the node to its parent.
    T* release() && { return std::exchange(node_, {}).get(); }

private:
    void replace(Ref<T> next) {
        if (T* const old = std::exchange(node_, std::move(next)).get()) old->remove();
    }

    Ref<T> node_;
};

template <class T>
[[nodiscard]] Owned<T> own(T& node) {
    return Owned<T>(node);
}

}  // namespace engine
