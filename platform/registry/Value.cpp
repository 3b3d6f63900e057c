#include "platform/registry/Value.h"

#include <array>

#include <boost/core/demangle.hpp>

#include "platform/registry/TypeData.h"

namespace Fenwa {
namespace {

const AttributeData& scalarOf(const TypeData& type, std::string_view name) {
  const AttributeData& attribute = type.attribute(name);
  if (attribute.kind != AttributeKind::constructor && attribute.kind != AttributeKind::state) {
    type.refuse(name, "not a single value");
  }
  return attribute;
}

const AttributeData& collectionOf(const TypeData& type, std::string_view name) {
  const AttributeData& attribute = type.attribute(name);
  if (attribute.kind != AttributeKind::collection) type.refuse(name, "not a collection");
  return attribute;
}

}  // namespace

String demangledName(const std::type_info& type) {
  return boost::core::demangle(type.name());
}

const TypeData& Value::type() const {
  const Object* object = std::get_if<Object>(&held_);
  const TypeData* type = object ? object->node->typeData() : nullptr;
  if (!type) throwMismatch("an object of a registered type");
  return *type;
}

Value Value::get(std::string_view attribute) const {
  const AttributeData& data = scalarOf(type(), attribute);
  return data.read(self(), {});
}

void Value::set(std::string_view attribute, const Value& value) const {
  const AttributeData& data = scalarOf(type(), attribute);
  if (!data.write) type().refuse(attribute, "the attribute is read-only");
  data.write(writableSelf(attribute), {value});
}

Value Value::call(std::string_view operation, const Arguments& arguments) const {
  const AttributeData& data = type().attribute(operation);
  if (data.kind != AttributeKind::operation) type().refuse(operation, "not an operation");
  return data.invoke(data.mutates ? writableSelf(operation) : self(), arguments);
}

std::vector<Value> Value::keys(std::string_view collection) const {
  return collectionOf(type(), collection).keys(self());
}

Value Value::get(std::string_view collection, const Value& key) const {
  return collectionOf(type(), collection).read(self(), {key});
}

Value Value::insert(std::string_view collection, const Arguments& arguments) const {
  const AttributeData& data = type().attribute(collection);
  if (!data.insert) type().refuse(collection, "not a collection");
  return data.insert(writableSelf(collection), arguments);
}

Value Value::erase(std::string_view collection, const Arguments& arguments) const {
  const AttributeData& data = type().attribute(collection);
  if (!data.erase) type().refuse(collection, "not a collection");
  return data.erase(writableSelf(collection), arguments);
}

void Value::clear(std::string_view collection) const {
  collectionOf(type(), collection).clear(writableSelf(collection));
}

void* Value::self() const {
  Node* node = std::get<Object>(held_).node.get();
  Box* box = dynamic_cast<Box*>(node);
  return box ? box->contents() : node;
}

void* Value::writableSelf(std::string_view attribute) const {
  if (std::get<Object>(held_).readOnly) type().refuse(attribute, "the object is read-only");
  return self();
}

void Value::throwMismatch(std::string_view wanted) const {
  String got;
  if (const Object* object = std::get_if<Object>(&held_)) {
    const Node& node = *object->node;
    const Box* box = dynamic_cast<const Box*>(&node);
    got = object->readOnly ? "a read-only " : "";
    got += box ? box->contentName() : demangledName(typeid(node));
  } else {
    constexpr std::array kinds{"null",       "a bool",   "an integer",
                               "an integer", "a double", "a string"};
    got = kinds[held_.index()];
  }
  throw RegistryException(fmt::format("expected {}, got {}", wanted, got));
}

}  // namespace Fenwa
