#pragma once

#include <concepts>
#include <utility>

#include <boost/smart_ptr/intrusive_ptr.hpp>
#include <boost/smart_ptr/intrusive_ref_counter.hpp>

namespace Fenwa {

class TypeData;

// The base of every entity: an object with an identity, freed when the last `Ptr` to it goes.
class Node : public boost::intrusive_ref_counter<Node> {
public:
  Node() = default;
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;
  virtual ~Node() = default;

  // The registry's description of the object's type; null for a type that has none.
  virtual const TypeData* typeData() const { return nullptr; }
};

template <class T>
concept Entity = std::derived_from<T, Node>;

template <class T>
using Ptr = boost::intrusive_ptr<T>;

template <class T>
concept EntityPtr = std::derived_from<T, Ptr<typename T::element_type>>;

template <class T, class... Args>
Ptr<T> make(Args&&... args) {
  return Ptr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace Fenwa
