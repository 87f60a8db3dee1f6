// The connection and the settings behind the host's global services.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <typeindex>

#include "host/accounting.h"
#include "standin/core/database.h"

namespace standin {

struct Settings {
    std::map<std::string, std::string> globals;
    TCodigo user = 0;
    /// The user's level of each right.
    std::map<std::string, char> rights;
    std::optional<TFiltroLctoCtb> entryFilter;
};

/// While one lives, it is the one that the services use.
class Session {
public:
    explicit Session(Database& database, Settings settings = {});
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Raises when there is none.
    static Session& Current();
    /// Whether there is one: a run of a report that reads no database needs none.
    static bool Active();

    Database& database() const { return database_; }
    const Settings& settings() const { return settings_; }

    /// For a service that has no report at hand. Each text joins the message list once, when the run ends.
    void Warn(std::string text) { warnings_.insert(std::move(text)); }
    /// Those of the current session, if there is one.
    static std::set<std::string> TakeWarnings();

    /// The one T of this session, made on first use. The database is read in one snapshot, so what a service keeps here stays true.
    template <class T>
    T& Cache() {
        auto& slot = caches_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

private:
    Database& database_;
    Settings settings_;
    Session* outer_;
    std::set<std::string> warnings_;
    std::map<std::type_index, std::shared_ptr<void>> caches_;
};

}  // namespace standin
