/*
 * Walks the demonstrations and their listings to make one JSON object keyed by listing name, which
 * a C function serves from a cache.
 */
#include "program/listings.h"

#include "program/demonstrations.h"
#include "teaching/code.h"
#include "teaching/json.h"

namespace program {

std::string listingsJson() {
    teaching::JsonWriter json;
    json.beginObject();
    for (const teaching::Demonstration* demonstration : demonstrations())
        for (const teaching::Listing* listing : demonstration->listings) {
            json.key(listing->name()).beginObject();
            json.key("demonstration").name(demonstration->name);
            json.key("items").beginArray();
            for (const teaching::MenuChoice& choice : demonstration->choices)
                json.value(choice.number);
            json.endArray();
            json.key("lines");
            teaching::writeListing(json, *listing);
            json.endObject();
        }
    json.endObject();
    return std::string(json.text());
}

}  // namespace program

const char* sqstack_listings() {
    // A static local is built on the first call and kept, so the pointer stays valid after the
    // return and later calls build nothing.
    static const std::string text = program::listingsJson();
    return text.c_str();
}
