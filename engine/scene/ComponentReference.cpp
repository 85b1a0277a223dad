/*
 * Prints a plain-text listing of what a TypeRegistry holds. WriteComponentReference walks the
 * registry section by section and streams each heading and entry straight to `out`; WriteType and
 * WriteGenerator first collect an entry's fields or parameters as text rows, because WriteRows
 * must see them all before it can align them. Nothing is kept between calls, and entries come out
 * in the order the registry hands them over.
 */
#include "engine/scene/ComponentReference.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/TypeRegistry.h"

namespace engine {
namespace {

struct Row {
    std::string name;
    std::string type;
    std::string value;
};

// Rows in three aligned columns, indented under their heading.
void WriteRows(const std::vector<Row>& rows, std::ostream& out) {
    // Both widths are measured in a first pass, so one long entry widens the column for all. With
    // the names "mode" and "sortOrder" the width is 9, and "mode" gets five spaces of padding. The
    // last column is left unpadded. No rows means no output.
    std::size_t nameWidth = 0;
    std::size_t typeWidth = 0;
    for (const Row& row : rows) {
        nameWidth = std::max(nameWidth, row.name.size());
        typeWidth = std::max(typeWidth, row.type.size());
    }
    for (const Row& row : rows) {
        out << fmt::format("  {:<{}}  {:<{}}  {}\n", row.name, nameWidth, row.type, typeWidth,
                           row.value);
    }
}

void WriteType(const TypeRegistry& types, const TypeInfo& type, std::ostream& out) {
    std::string heading = type.name;
    if (const TypeInfo* base = types.BaseOf(type)) heading += " : " + base->name;
    // A component without a create function cannot be placed and is there to pass its fields on,
    // which the heading says. Records are left out of this test as they are values, not
    // components.
    if (!type.record && !type.create) heading += "  (shared by the types below it; not placed)";
    out << heading << "\n";
    std::vector<Row> rows;
    for (const FieldInfo* field : types.FieldsOf(type))
        rows.push_back({field->name, types.Describe(field->type),
                        types.Show(field->type, field->defaultValue)});
    WriteRows(rows, out);
    // Records are written as plain values, so no method line is looked up for them.
    if (!type.record) {
        std::vector<std::string> methods;
        for (const MethodTable::Method* method : types.MethodsOf(type))
            methods.push_back(fmt::format("{}({})", method->name,
                                          MethodTable::ParameterTypeName(method->parameter)));
        if (!methods.empty())
            out << "  methods: " << fmt::format("{}", fmt::join(methods, ", ")) << "\n";
    }
    out << "\n";
}

void WriteGenerator(const TypeRegistry& types, const GeneratorInfo& generator, std::ostream& out) {
    out << generator.name << "\n";
    std::vector<Row> rows;
    for (const GeneratorParam& param : generator.params)
        rows.push_back(
            {param.name, types.Describe(param.type), types.Show(param.type, param.defaultValue)});
    WriteRows(rows, out);
    out << "\n";
}

}  // namespace

void WriteComponentReference(const TypeRegistry& types, std::ostream& out) {
    out << "COMPONENT TYPES: field, type, default (a base type's fields and methods are its "
           "subtypes' too)\n\n";
    // The registry returns components and records in one list, hence two passes over it, each
    // skipping the other kind.
    for (const TypeInfo* type : types.Types()) {
        if (!type->record) WriteType(types, *type, out);
    }
    out << "RECORDS (values of fields, written as {\"field\": value})\n\n";
    for (const TypeInfo* type : types.Types()) {
        if (type->record) WriteType(types, *type, out);
    }
    out << "ENUMERATIONS\n\n";
    for (const EnumInfo* info : types.Enums()) {
        std::vector<std::string> names;
        for (const auto& [name, value] : info->values) names.push_back(name);
        out << fmt::format("{}: {}\n", info->name, fmt::join(names, ", "));
    }
    out << "\nMESH GENERATORS ({\"mesh\": name, parameter: value, ...})\n\n";
    for (const GeneratorInfo* generator : types.MeshGenerators())
        WriteGenerator(types, *generator, out);
    out << "OBJECT GENERATORS (\"generate\": {\"generator\": name, parameter: value, ...})\n\n";
    for (const GeneratorInfo* generator : types.ObjectGenerators())
        WriteGenerator(types, *generator, out);
    out << "SPRITE GENERATORS (a theme's \"sprites\": {\"name\": {\"generator\": name, "
           "parameter: value, ...}})\n\n";
    for (const GeneratorInfo* generator : types.SpriteGenerators())
        WriteGenerator(types, *generator, out);
}

}  // namespace engine
