#!/usr/bin/env python3
"""Generates the countries table of the climate selection library,
externals/MTRGUI/src/resources/text/country_codes.json, and the note of its source beside it.

Run once by a developer when the table should follow a newer iso-codes release:
    apt-get install iso-codes && scripts/generate_country_codes.py
The build only uses the committed JSON file and does not need the package.

Source: Debian's package iso-codes (ISO 3166-1 country names, ISO 3166-2 subdivisions).
- Every ISO 3166-1 country becomes an entry under its alpha-3 code with its name.
- Its provinces are the top-level ISO 3166-2 subdivisions (those without a parent), keyed by
  the code after the dash ("DE-BE" -> "BE").
- All names are transliterated to ASCII.
- The continent (the station lists' region) of each code comes from the table below.
- The entry "California" (climate zones of California) is added for the station lists that
  file Californian stations by their climate zone.
"""

import json
import os
import subprocess
import sys
import unicodedata

ISO_DIR = "/usr/share/iso-codes/json"
TARGET_DIR = os.path.join(os.path.dirname(os.path.abspath(__file__)),
                          "..", "externals", "MTRGUI", "src", "resources", "text")

# Regions of the station lists, in the spirit of the WMO regional associations.
CONTINENTS = {
    "Africa": """AGO BDI BEN BFA BWA CAF CIV CMR COD COG COM CPV DJI DZA EGY ERI ESH ETH GAB GHA
        GIN GMB GNB GNQ IOT ATF KEN LBR LBY LSO MAR MDG MLI MOZ MRT MUS MWI MYT NAM NER NGA REU
        RWA SDN SEN SHN SLE SOM SSD STP SWZ SYC TCD TGO TUN TZA UGA ZAF ZMB ZWE""",
    "Europe": """ALA ALB AND AUT BEL BGR BIH BLR CHE CYP CZE DEU DNK ESP EST FIN FRA FRO GBR GEO
        GGY GIB GRC HRV HUN IMN IRL ISL ITA JEY LIE LTU LUX LVA MCO MDA MKD MLT MNE NLD NOR POL
        PRT ROU RUS SJM SMR SRB SVK SVN SWE TUR UKR VAT""",
    "Asia": """AFG ARE ARM AZE BGD BHR BTN CHN HKG IND IRN IRQ ISR JOR JPN KAZ KGZ KHM KOR KWT
        LAO LBN LKA MAC MDV MMR MNG NPL OMN PAK PRK PSE QAT SAU SYR THA TJK TKM TWN UZB VNM YEM""",
    "North and Central America": """ABW AIA ATG BES BHS BLM BLZ BMU BRB CAN CRI CUB CUW CYM
        DMA DOM GLP GRD GRL GTM HND HTI JAM KNA LCA MAF MEX MSR MTQ NIC PAN PRI SLV SPM SXM TCA
        TTO USA VCT VGB VIR""",
    "Southwest Pacific": """ASM AUS BRN CCK COK CXR FJI FSM GUM IDN KIR MHL MNP MYS NCL NFK
        NIU NRU NZL PCN PHL PLW PNG PYF SGP SLB TKL TLS TON TUV UMI VUT WLF WSM""",
    "South America": "ARG BOL BRA CHL COL ECU FLK GUF GUY PER PRY SGS SUR URY VEN",
    "Antarctica": "ATA BVT HMD",
}

# Entries kept exactly as the station lists know them (code -> {province code: name}).
# France: Nouvelle-Aquitaine is filed under "AC" instead of its ISO code "NAQ".
PROVINCE_RENAMES = {"FRA": {"NAQ": "AC"}}
EXTRA_ENTRIES = {
    "California": {"_name": "Climate Zones", "_continent": "North and Central America",
                   "California": "CTZ 2016"},
}

# Letters that Unicode does not decompose into an ASCII base letter.
SPECIAL_LETTERS = {
    "ß": "ss", "æ": "ae", "Æ": "AE", "œ": "oe", "Œ": "OE", "ø": "o", "Ø": "O", "ł": "l",
    "Ł": "L", "đ": "d", "Đ": "D", "ð": "d", "Ð": "D", "þ": "th", "Þ": "Th", "ı": "i",
    "ħ": "h", "Ħ": "H", "ŋ": "ng", "ə": "e", "Ə": "E",
    "’": "'", "‘": "'", "ʻ": "'", "ʼ": "'", "ʾ": "'", "ʿ": "'", "`": "'", "‐": "-", "–": "-",
    "†": "",  # marks a withdrawn subdivision in the source
}


def to_ascii(text):
    out = []
    for ch in text:
        if ch in SPECIAL_LETTERS:
            out.append(SPECIAL_LETTERS[ch])
            continue
        base = "".join(c for c in unicodedata.normalize("NFKD", ch) if not unicodedata.combining(c))
        out.append(base)
    result = "".join(out).strip()
    bad = sorted({c for c in result if ord(c) > 127})
    if bad:
        sys.exit("no ASCII form for %s in '%s': extend SPECIAL_LETTERS" % (", ".join(bad), text))
    return result


def iso_codes_version():
    try:
        return subprocess.run(["dpkg-query", "-W", "-f=${Version}", "iso-codes"],
                              capture_output=True, text=True, check=True).stdout.strip()
    except (OSError, subprocess.CalledProcessError):
        return "unknown"


def main():
    with open(os.path.join(ISO_DIR, "iso_3166-1.json"), encoding="utf-8") as f:
        countries = json.load(f)["3166-1"]
    with open(os.path.join(ISO_DIR, "iso_3166-2.json"), encoding="utf-8") as f:
        subdivisions = json.load(f)["3166-2"]

    continent_of = {}
    for continent, codes in CONTINENTS.items():
        for code in codes.split():
            if code in continent_of:
                sys.exit("%s is listed under two continents" % code)
            continent_of[code] = continent

    alpha2_to_alpha3 = {c["alpha_2"]: c["alpha_3"] for c in countries}
    table = {}
    for c in countries:
        code = c["alpha_3"]
        if code not in continent_of:
            sys.exit("no continent for %s (%s)" % (code, c["name"]))
        table[code] = {"_name": to_ascii(c["name"]), "_continent": continent_of[code]}
    unknown = set(continent_of) - set(table)
    if unknown:
        sys.exit("continent table names codes that ISO 3166-1 lacks: %s" % " ".join(sorted(unknown)))

    for s in subdivisions:
        if "parent" in s:
            continue
        country2, province = s["code"].split("-", 1)
        code = alpha2_to_alpha3[country2]
        province = PROVINCE_RENAMES.get(code, {}).get(province, province)
        table[code][province] = to_ascii(s["name"])
    table.update(EXTRA_ENTRIES)

    with open(os.path.join(TARGET_DIR, "country_codes.json"), "w", encoding="ascii", newline="\n") as f:
        json.dump(table, f, indent=1, sort_keys=True, ensure_ascii=True)
        f.write("\n")

    counts = {}
    for entry in table.values():
        counts[entry["_continent"]] = counts.get(entry["_continent"], 0) + 1
    provinces = sum(len(e) - 2 for e in table.values())
    with open(os.path.join(TARGET_DIR, "country_codes.SOURCE.txt"), "w", encoding="ascii", newline="\n") as f:
        f.write("country_codes.json: generated by scripts/generate_country_codes.py\n"
                "Source: Debian package iso-codes %s (ISO 3166-1 names, top-level ISO 3166-2\n"
                "subdivisions), https://salsa.debian.org/iso-codes-team/iso-codes\n"
                "Licence of the source data: GNU Lesser General Public License, version 2.1 or later.\n"
                "Names transliterated to ASCII; continents and the entry \"California\" added by the script.\n"
                "%d entries, %d provinces.\n" % (iso_codes_version(), len(table), provinces))
    print("%d entries, %d provinces: %s" % (len(table), provinces,
          ", ".join("%s %d" % kv for kv in sorted(counts.items()))))


if __name__ == "__main__":
    main()
