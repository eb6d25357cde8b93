// libsecret's synchronous password calls behind a one-time probe of the session bus. GLib types stay in here.
#include "platform/storage/ProtectedStore.h"

#include <libsecret/secret.h>

#include <cstdlib>
#include <memory>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Stores, finds and clears passwords through libsecret, with one availability state shared by the
// calls deciding whether the service is contacted at all. The first IsAvailable runs the bus probe
// and settles the state; Store, Lookup and Clear go through it before they build a schema and call
// the service. An error from such a call turns the store off through MarkUnavailable, and no path
// leads back, so later calls return at once for the rest of the object's life.
constexpr const char* kSecretServiceName = "org.freedesktop.secrets";
// Applies to each CallBus, so the probe's two possible calls wait about 2 x 1000 ms = 2 s together
// at the longest.
constexpr int kProbeTimeoutMs = 1000;

struct ErrorDeleter {
    void operator()(GError* e) const { g_error_free(e); }
};
using ErrorPtr = std::unique_ptr<GError, ErrorDeleter>;

struct ObjectDeleter {
    void operator()(gpointer o) const { g_object_unref(o); }
};

struct VariantDeleter {
    void operator()(GVariant* v) const { g_variant_unref(v); }
};
using VariantPtr = std::unique_ptr<GVariant, VariantDeleter>;

// The schema borrows the name's characters, so the string must outlive it; callers pass the
// schemaName_ member. The zeroed attributes after the first end the list.
SecretSchema MakeSchema(const std::string& name) {
    SecretSchema schema{};
    schema.name = name.c_str();
    schema.flags = SECRET_SCHEMA_NONE;
    schema.attributes[0] = {"key", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return schema;
}

VariantPtr CallBus(GDBusConnection* bus, const char* method, GVariant* arguments, const char* replyType,
                   ErrorPtr& error) {
    GError* raw = nullptr;
    GVariant* reply = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, arguments,
        G_VARIANT_TYPE(replyType), G_DBUS_CALL_FLAGS_NONE, kProbeTimeoutMs, nullptr, &raw);
    // Also clears an error left by an earlier call when this one succeeds.
    error.reset(raw);
    return VariantPtr(reply);
}

bool IsActivatable(GDBusConnection* bus, ErrorPtr& error) {
    auto reply = CallBus(bus, "ListActivatableNames", nullptr, "(as)", error);
    if (!reply) return false;
    GVariantIter* names = nullptr;
    g_variant_get(reply.get(), "(as)", &names);
    bool found = false;
    const gchar* name = nullptr;
    // "&s" lends a pointer into the reply, so the name is not freed; the iterator is, as
    // g_variant_get allocated it.
    while (!found && g_variant_iter_next(names, "&s", &name))
        found = g_strcmp0(name, kSecretServiceName) == 0;
    g_variant_iter_free(names);
    return found;
}

// Empty when a secret service is on the session bus (or can be started by it); otherwise why not.
std::string ProbeSecretService() {
    const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS");
    if (!address || !*address) return "no D-Bus session bus (DBUS_SESSION_BUS_ADDRESS is not set)";
    GError* raw = nullptr;
    std::unique_ptr<GDBusConnection, ObjectDeleter> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &raw));
    ErrorPtr error(raw);
    if (!bus) return std::string("cannot reach the D-Bus session bus: ") + error->message;
    // GLib ends the process when the shared session connection drops; losing the keyring must not end the
    // game.
    g_dbus_connection_set_exit_on_close(bus.get(), FALSE);
    auto owned = CallBus(bus.get(), "NameHasOwner", g_variant_new("(s)", kSecretServiceName), "(b)", error);
    if (!owned) return std::string("the D-Bus session bus does not answer: ") + error->message;
    gboolean hasOwner = FALSE;
    g_variant_get(owned.get(), "(b)", &hasOwner);
    // A service that already runs settles the question, and the second bus call is skipped.
    if (hasOwner || IsActivatable(bus.get(), error)) return {};
    return "no secret service on the D-Bus session bus";
}

}  // namespace

ProtectedStore::ProtectedStore(std::string schemaName, std::string label)
    : schemaName_(std::move(schemaName)), label_(std::move(label)) {}

void ProtectedStore::MarkUnavailable(const std::string& reason) {
    // Only the change to Unavailable is logged, so a repeated failure adds no further line.
    if (state_ != State::Unavailable)
        Log::Warning("ProtectedStore: " + reason + "; the password is not remembered");
    state_ = State::Unavailable;
}

bool ProtectedStore::IsAvailable() {
    if (state_ == State::Unknown) {
        std::string reason = ProbeSecretService();
        if (reason.empty())
            state_ = State::Available;
        else
            MarkUnavailable(reason);
    }
    return state_ == State::Available;
}

bool ProtectedStore::Store(std::string_view key, std::string_view secret) {
    if (!IsAvailable()) return false;
    const SecretSchema schema = MakeSchema(schemaName_);
    // A view need not end in a null character, which the C calls rely on, hence the copies.
    const std::string keyText(key), secretText(secret);
    GError* raw = nullptr;
    bool stored =
        secret_password_store_sync(&schema, SECRET_COLLECTION_DEFAULT, label_.c_str(), secretText.c_str(),
                                   nullptr, &raw, "key", keyText.c_str(), nullptr);
    ErrorPtr error(raw);
    if (error) MarkUnavailable(std::string("the secret service failed to store: ") + error->message);
    return stored && !error;
}

std::optional<std::string> ProtectedStore::Lookup(std::string_view key) {
    if (!IsAvailable()) return std::nullopt;
    const SecretSchema schema = MakeSchema(schemaName_);
    const std::string keyText(key);
    GError* raw = nullptr;
    gchar* secret = secret_password_lookup_sync(&schema, nullptr, &raw, "key", keyText.c_str(), nullptr);
    ErrorPtr error(raw);
    if (error) MarkUnavailable(std::string("the secret service failed to look up: ") + error->message);
    // Null without an error means that no password is stored under the key; the store then stays
    // available.
    if (!secret) return std::nullopt;
    std::string value(secret);
    secret_password_free(secret);  // wipes the service's copy
    return value;
}

bool ProtectedStore::Clear(std::string_view key) {
    if (!IsAvailable()) return false;
    const SecretSchema schema = MakeSchema(schemaName_);
    const std::string keyText(key);
    GError* raw = nullptr;
    // The return value is left aside: it is false also when there was nothing to remove, which
    // counts as success here, so the error alone decides.
    secret_password_clear_sync(&schema, nullptr, &raw, "key", keyText.c_str(), nullptr);
    ErrorPtr error(raw);
    if (error) MarkUnavailable(std::string("the secret service failed to clear: ") + error->message);
    return !error;
}

}  // namespace platform
