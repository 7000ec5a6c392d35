// Report sources that answer from tables: the product of a result is the entry of its model
// number; a product not found has no node. The fuzz target and the benchmark compose from
// any texts through them.
#pragma once

#include "cnavi/report_composer.h"
#include "cnavi/result.h"

#include <utility>
#include <vector>

class FakeReportSources : public cnavi::ReportSources {
public:
    struct Product {
        bool found = false;
        cnavi::ReportNode node;
        std::vector<std::pair<CString, CString>> characteristics;
    };

    bool FindNode(const CResult& result, cnavi::ReportNode& node) override
    {
        const Product* product = of(result);
        if (product == nullptr || !product->found) return false;
        node = product->node;
        return true;
    }
    void GetCharacteristics(CResult& result, BOOL, CStringArray& names, CStringArray& values) override
    {
        if (const Product* product = of(result))
            for (const auto& [name, value] : product->characteristics) {
                names.Add(name);
                values.Add(value);
            }
    }

    std::vector<Product> products;

private:
    const Product* of(const CResult& result) const
    {
        const auto index = size_t(WORD(result.GetModelNumber()));
        return index < products.size() ? &products[index] : nullptr;
    }
};
