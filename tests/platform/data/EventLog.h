#pragma once
// Records the events of a dataset by name, in the order they fire.
#include "platform/data/DataSet.h"

#include <string>
#include <utility>
#include <vector>

namespace datatest {

struct TEventLog {
    std::vector<std::string> events;
    void Attach(platform::data::TDataSet& ds)
    {
        auto rec = [this](const char* name) {
            return [this, name](platform::data::TDataSet&) { events.push_back(name); };
        };
        ds.BeforeOpen = rec("BeforeOpen");
        ds.AfterOpen = rec("AfterOpen");
        ds.BeforeClose = rec("BeforeClose");
        ds.AfterClose = rec("AfterClose");
        ds.BeforeInsert = rec("BeforeInsert");
        ds.AfterInsert = rec("AfterInsert");
        ds.BeforeEdit = rec("BeforeEdit");
        ds.AfterEdit = rec("AfterEdit");
        ds.BeforePost = rec("BeforePost");
        ds.AfterPost = rec("AfterPost");
        ds.BeforeCancel = rec("BeforeCancel");
        ds.AfterCancel = rec("AfterCancel");
        ds.BeforeDelete = rec("BeforeDelete");
        ds.AfterDelete = rec("AfterDelete");
        ds.BeforeScroll = rec("BeforeScroll");
        ds.AfterScroll = rec("AfterScroll");
        ds.OnNewRecord = rec("OnNewRecord");
    }
    std::vector<std::string> Take() { return std::exchange(events, {}); }
};

} // namespace datatest
