// The registry: every element class in id order, so that an element's id is its position.
#include "elements/Element.h"

#include "elements/electronics/Element_ARAY.h"
#include "elements/electronics/Element_BRAY.h"
#include "elements/electronics/Element_BTRY.h"
#include "elements/electronics/Element_CRAY.h"
#include "elements/electronics/Element_DRAY.h"
#include "elements/electronics/Element_EMP.h"
#include "elements/electronics/Element_ETRD.h"
#include "elements/electronics/Element_INSL.h"
#include "elements/electronics/Element_INST.h"
#include "elements/electronics/Element_INWR.h"
#include "elements/electronics/Element_METL.h"
#include "elements/electronics/Element_NSCN.h"
#include "elements/electronics/Element_NTCT.h"
#include "elements/electronics/Element_PSCN.h"
#include "elements/electronics/Element_PTCT.h"
#include "elements/electronics/Element_SPRK.h"
#include "elements/electronics/Element_SWCH.h"
#include "elements/electronics/Element_TESC.h"
#include "elements/electronics/Element_TUNG.h"
#include "elements/electronics/Element_WIFI.h"
#include "elements/electronics/Element_WIRE.h"
#include "elements/explosives/Element_BANG.h"
#include "elements/explosives/Element_BOMB.h"
#include "elements/explosives/Element_C5.h"
#include "elements/explosives/Element_CFLM.h"
#include "elements/explosives/Element_DEST.h"
#include "elements/explosives/Element_EMBR.h"
#include "elements/explosives/Element_FIRE.h"
#include "elements/explosives/Element_FIRW.h"
#include "elements/explosives/Element_FSEP.h"
#include "elements/explosives/Element_FUSE.h"
#include "elements/explosives/Element_FWRK.h"
#include "elements/explosives/Element_GUNP.h"
#include "elements/explosives/Element_IGNT.h"
#include "elements/explosives/Element_LIGH.h"
#include "elements/explosives/Element_LRBD.h"
#include "elements/explosives/Element_NITR.h"
#include "elements/explosives/Element_PLEX.h"
#include "elements/explosives/Element_RBDM.h"
#include "elements/explosives/Element_THDR.h"
#include "elements/explosives/Element_THRM.h"
#include "elements/force/Element_ACEL.h"
#include "elements/force/Element_DCEL.h"
#include "elements/force/Element_DMG.h"
#include "elements/force/Element_FRAY.h"
#include "elements/force/Element_FRME.h"
#include "elements/force/Element_GBMB.h"
#include "elements/force/Element_PIPE.h"
#include "elements/force/Element_PSTN.h"
#include "elements/force/Element_RPEL.h"
#include "elements/gases/Element_BOYL.h"
#include "elements/gases/Element_CAUS.h"
#include "elements/gases/Element_CO2.h"
#include "elements/gases/Element_FOG.h"
#include "elements/gases/Element_GAS.h"
#include "elements/gases/Element_H2.h"
#include "elements/gases/Element_NBLE.h"
#include "elements/gases/Element_O2.h"
#include "elements/gases/Element_PLSM.h"
#include "elements/gases/Element_SMKE.h"
#include "elements/gases/Element_VRSG.h"
#include "elements/gases/Element_WTRV.h"
#include "elements/hidden/Element_116.h"
#include "elements/hidden/Element_BIZRG.h"
#include "elements/hidden/Element_BIZRS.h"
#include "elements/hidden/Element_FRZW.h"
#include "elements/hidden/Element_LOLZ.h"
#include "elements/hidden/Element_LOVE.h"
#include "elements/hidden/Element_MORT.h"
#include "elements/hidden/Element_PSTS.h"
#include "elements/hidden/Element_SHLD2.h"
#include "elements/hidden/Element_SHLD3.h"
#include "elements/hidden/Element_SHLD4.h"
#include "elements/life/Element_146.h"
#include "elements/life/Element_LIFE.h"
#include "elements/liquids/Element_ACID.h"
#include "elements/liquids/Element_BIZR.h"
#include "elements/liquids/Element_CBNW.h"
#include "elements/liquids/Element_DESL.h"
#include "elements/liquids/Element_DSTW.h"
#include "elements/liquids/Element_GEL.h"
#include "elements/liquids/Element_GLOW.h"
#include "elements/liquids/Element_LAVA.h"
#include "elements/liquids/Element_LNTG.h"
#include "elements/liquids/Element_LO2.h"
#include "elements/liquids/Element_MERC.h"
#include "elements/liquids/Element_MWAX.h"
#include "elements/liquids/Element_OIL.h"
#include "elements/liquids/Element_PSTE.h"
#include "elements/liquids/Element_SLTW.h"
#include "elements/liquids/Element_SOAP.h"
#include "elements/liquids/Element_VIRS.h"
#include "elements/liquids/Element_WATR.h"
#include "elements/powders/Element_ANAR.h"
#include "elements/powders/Element_BCOL.h"
#include "elements/powders/Element_BGLA.h"
#include "elements/powders/Element_BREC.h"
#include "elements/powders/Element_BRMT.h"
#include "elements/powders/Element_CLST.h"
#include "elements/powders/Element_CNCT.h"
#include "elements/powders/Element_DUST.h"
#include "elements/powders/Element_DYST.h"
#include "elements/powders/Element_FRZZ.h"
#include "elements/powders/Element_GRAV.h"
#include "elements/powders/Element_PQRT.h"
#include "elements/powders/Element_SALT.h"
#include "elements/powders/Element_SAND.h"
#include "elements/powders/Element_SNOW.h"
#include "elements/powders/Element_STNE.h"
#include "elements/powders/Element_YEST.h"
#include "elements/powered/Element_DLAY.h"
#include "elements/powered/Element_GPMP.h"
#include "elements/powered/Element_HSWC.h"
#include "elements/powered/Element_LCRY.h"
#include "elements/powered/Element_PBCN.h"
#include "elements/powered/Element_PCLN.h"
#include "elements/powered/Element_PPIP.h"
#include "elements/powered/Element_PUMP.h"
#include "elements/powered/Element_PVOD.h"
#include "elements/powered/Element_STOR.h"
#include "elements/radioactive/Element_AMTR.h"
#include "elements/radioactive/Element_BVBR.h"
#include "elements/radioactive/Element_DEUT.h"
#include "elements/radioactive/Element_ELEC.h"
#include "elements/radioactive/Element_EXOT.h"
#include "elements/radioactive/Element_GRVT.h"
#include "elements/radioactive/Element_ISOZ.h"
#include "elements/radioactive/Element_ISZS.h"
#include "elements/radioactive/Element_NEUT.h"
#include "elements/radioactive/Element_PHOT.h"
#include "elements/radioactive/Element_PLUT.h"
#include "elements/radioactive/Element_PROT.h"
#include "elements/radioactive/Element_SING.h"
#include "elements/radioactive/Element_URAN.h"
#include "elements/radioactive/Element_VIBR.h"
#include "elements/radioactive/Element_WARP.h"
#include "elements/sensors/Element_DTEC.h"
#include "elements/sensors/Element_INVIS.h"
#include "elements/sensors/Element_PSNS.h"
#include "elements/sensors/Element_TSNS.h"
#include "elements/solids/Element_BMTL.h"
#include "elements/solids/Element_BRCK.h"
#include "elements/solids/Element_COAL.h"
#include "elements/solids/Element_CRMC.h"
#include "elements/solids/Element_DRIC.h"
#include "elements/solids/Element_FILT.h"
#include "elements/solids/Element_GLAS.h"
#include "elements/solids/Element_GOLD.h"
#include "elements/solids/Element_GOO.h"
#include "elements/solids/Element_ICEI.h"
#include "elements/solids/Element_IRON.h"
#include "elements/solids/Element_NICE.h"
#include "elements/solids/Element_PLNT.h"
#include "elements/solids/Element_QRTZ.h"
#include "elements/solids/Element_RIME.h"
#include "elements/solids/Element_SHLD1.h"
#include "elements/solids/Element_SPAWN.h"
#include "elements/solids/Element_SPAWN2.h"
#include "elements/solids/Element_SPNG.h"
#include "elements/solids/Element_TTAN.h"
#include "elements/solids/Element_VINE.h"
#include "elements/solids/Element_VRSS.h"
#include "elements/solids/Element_WAX.h"
#include "elements/solids/Element_WOOD.h"
#include "elements/special/Element_BCLN.h"
#include "elements/special/Element_BHOL.h"
#include "elements/special/Element_CLNE.h"
#include "elements/special/Element_CONV.h"
#include "elements/special/Element_DMND.h"
#include "elements/special/Element_FIGH.h"
#include "elements/special/Element_NBHL.h"
#include "elements/special/Element_NONE.h"
#include "elements/special/Element_NWHL.h"
#include "elements/special/Element_PRTI.h"
#include "elements/special/Element_PRTO.h"
#include "elements/special/Element_STKM.h"
#include "elements/special/Element_STKM2.h"
#include "elements/special/Element_TRON.h"
#include "elements/special/Element_VOID.h"
#include "elements/special/Element_WHOL.h"

// Builds the table afresh at each call and hands it over by value, so a change to one table does
// not reach another. Position is the only link between record and id: no push checks its number,
// and Element has no id field. The vector holds plain Element objects, so only Element's own
// fields survive the push; a field or an override added in an element's class would be cut off,
// which is why behaviour goes through the function fields. A new element belongs at the end, since
// a push put in between renumbers all that follow.
std::vector<Element> MakeElementTable()
{
    // Starts empty, so before each push the size equals the id of the record about to go in: 0
    // before Element_NONE, 1 before Element_DUST.
    std::vector<Element> table;
    // Sets the capacity and leaves the size at 0. With room for 180 records no push has to
    // reallocate and copy the earlier ones. A resize here would instead create 180 default records
    // and let Element_NONE land at 180.
    table.reserve(ElementId::DefinedCount);
    // Has to be the first push: NONE is 0, so a lookup by the type of an empty slot lands on this
    // record.
    table.push_back(Element_NONE());   // 0
    table.push_back(Element_DUST());   // 1
    // Records 2 and 25 share one rule in LegacyBehaviour: each LAVA or FIRE neighbour gives a 1 in
    // 10 chance of turning into WTRV, id 23.
    table.push_back(Element_WATR());   // 2
    // LegacyBehaviour turns this element and GAS into each other by pressure: below -6 id 3
    // becomes 10, above 6 id 10 becomes 3. From -6 to 6 neither changes, so at pressure 0 both can
    // exist side by side.
    table.push_back(Element_OIL());    // 3
    // The boiling rules in LegacyBehaviour.cpp know just ids 4 and 6 as hot. They go by the
    // neighbour's type, not its temperature, so water beside another element does not boil by
    // them.
    table.push_back(Element_FIRE());   // 4
    table.push_back(Element_STNE());   // 5
    table.push_back(Element_LAVA());   // 6
    table.push_back(Element_GUNP());   // 7
    table.push_back(Element_NITR());   // 8
    table.push_back(Element_CLNE());   // 9
    table.push_back(Element_GAS());    // 10
    // An example of what a misplaced push costs: one inserted just above would move this record to
    // 12, where a lookup of GOO would find it, and each later record would sit one place too high.
    table.push_back(Element_PLEX());   // 11
    table.push_back(Element_GOO());    // 12
    // In legacy mode's ice rule a WATR or DSTW neighbour becomes id 13 at odds of 1 in 1000. SLTW
    // does not count as fresh water there, so salt water is not frozen that way.
    table.push_back(Element_ICEI());   // 13
    table.push_back(Element_METL());   // 14
    table.push_back(Element_SPRK());   // 15
    // The legacy snow rule rolls twice for each fresh-water neighbour: 1 in 1000 to make both
    // ICEI, then 15 in 1000 to become WATR itself. The second roll does not depend on the first,
    // so it can follow a freeze in the same pass.
    table.push_back(Element_SNOW());   // 16
    table.push_back(Element_WOOD());   // 17
    table.push_back(Element_NEUT());   // 18
    table.push_back(Element_PLUT());   // 19
    table.push_back(Element_PLNT());   // 20
    table.push_back(Element_ACID());   // 21
    table.push_back(Element_VOID());   // 22
    // In LegacyBehaviour the cause decides the liquid: contact with water, ice or snow gives WATR,
    // id 2, while a pressure above 4 gives DSTW, id 25. A frozen neighbour melts along only if a
    // second 1 in 1000 roll succeeds too, which is about one in a million per neighbour.
    table.push_back(Element_WTRV());   // 23
    table.push_back(Element_CNCT());   // 24
    table.push_back(Element_DSTW());   // 25
    table.push_back(Element_SALT());   // 26
    // Legacy boiling has two outcomes here. With one hot neighbour the 1 in 10 roll is followed by
    // a 1 in 4 roll, so SALT, id 26, comes up 1 time in 40 and WTRV, id 23, 3 times in 40.
    table.push_back(Element_SLTW());   // 27
    table.push_back(Element_DMND());   // 28
    table.push_back(Element_BMTL());   // 29
    table.push_back(Element_BRMT());   // 30
    table.push_back(Element_PHOT());   // 31
    table.push_back(Element_URAN());   // 32
    table.push_back(Element_WAX());    // 33
    table.push_back(Element_MWAX());   // 34
    table.push_back(Element_PSCN());   // 35
    table.push_back(Element_NSCN());   // 36
    table.push_back(Element_LNTG());   // 37
    table.push_back(Element_INSL());   // 38
    table.push_back(Element_BHOL());   // 39
    table.push_back(Element_WHOL());   // 40
    table.push_back(Element_RBDM());   // 41
    table.push_back(Element_LRBD());   // 42
    table.push_back(Element_NTCT());   // 43
    table.push_back(Element_SAND());   // 44
    table.push_back(Element_GLAS());   // 45
    table.push_back(Element_PTCT());   // 46
    table.push_back(Element_BGLA());   // 47
    table.push_back(Element_THDR());   // 48
    table.push_back(Element_PLSM());   // 49
    table.push_back(Element_ETRD());   // 50
    table.push_back(Element_NICE());   // 51
    table.push_back(Element_NBLE());   // 52
    table.push_back(Element_BTRY());   // 53
    table.push_back(Element_LCRY());   // 54
    // The first of three records that IsStickFigure picks out by id and not by a property bit. If
    // one moved, the test would answer for whatever record took its place.
    table.push_back(Element_STKM());   // 55
    table.push_back(Element_SWCH());   // 56
    table.push_back(Element_SMKE());   // 57
    // Above a pressure of 12 LegacyBehaviour turns id 58 into FIRE, id 4, and sets life to 120
    // plus RandomBelow(50). The write is skipped when the conversion left the slot free, because
    // there it would overwrite the free-list link.
    table.push_back(Element_DESL());   // 58
    table.push_back(Element_COAL());   // 59
    table.push_back(Element_LO2());    // 60
    table.push_back(Element_O2());     // 61
    table.push_back(Element_INWR());   // 62
    table.push_back(Element_YEST());   // 63
    table.push_back(Element_DYST());   // 64
    table.push_back(Element_THRM());   // 65
    table.push_back(Element_GLOW());   // 66
    table.push_back(Element_BRCK());   // 67
    // Class and tag differ: code reaches this record as ElementId::HFLM, 68. The lookup goes by
    // position, so the names need not match.
    table.push_back(Element_CFLM());   // 68
    table.push_back(Element_FIRW());   // 69
    table.push_back(Element_FUSE());   // 70
    table.push_back(Element_FSEP());   // 71
    table.push_back(Element_AMTR());   // 72
    table.push_back(Element_BCOL());   // 73
    table.push_back(Element_PCLN());   // 74
    table.push_back(Element_HSWC());   // 75
    table.push_back(Element_IRON());   // 76
    table.push_back(Element_MORT());   // 77
    table.push_back(Element_LIFE());   // 78
    table.push_back(Element_DLAY());   // 79
    table.push_back(Element_CO2());    // 80
    table.push_back(Element_DRIC());   // 81
    table.push_back(Element_CBNW());   // 82
    table.push_back(Element_STOR());   // 83
    table.push_back(Element_PVOD());   // 84
    table.push_back(Element_CONV());   // 85
    table.push_back(Element_CAUS());   // 86
    table.push_back(Element_LIGH());   // 87
    table.push_back(Element_TESC());   // 88
    table.push_back(Element_DEST());   // 89
    table.push_back(Element_SPNG());   // 90
    table.push_back(Element_RIME());   // 91
    table.push_back(Element_FOG());    // 92
    table.push_back(Element_BCLN());   // 93
    table.push_back(Element_LOVE());   // 94
    table.push_back(Element_DEUT());   // 95
    table.push_back(Element_WARP());   // 96
    table.push_back(Element_PUMP());   // 97
    table.push_back(Element_FWRK());   // 98
    table.push_back(Element_PIPE());   // 99
    table.push_back(Element_FRZZ());   // 100
    table.push_back(Element_FRZW());   // 101
    table.push_back(Element_GRAV());   // 102
    // Ids do not follow the include folders: this class is included with the liquids, the next two
    // with the hidden elements. Reordering the includes leaves the table as it is; reordering the
    // pushes does not.
    table.push_back(Element_BIZR());   // 103
    table.push_back(Element_BIZRG());  // 104
    table.push_back(Element_BIZRS());  // 105
    table.push_back(Element_INST());   // 106
    table.push_back(Element_ISOZ());   // 107
    table.push_back(Element_ISZS());   // 108
    table.push_back(Element_PRTI());   // 109
    table.push_back(Element_PRTO());   // 110
    table.push_back(Element_PSTE());   // 111
    table.push_back(Element_PSTS());   // 112
    table.push_back(Element_ANAR());   // 113
    table.push_back(Element_VINE());   // 114
    table.push_back(Element_INVIS());  // 115
    // Reached as ElementId::EQVE. A bare number cannot be a C++ identifier, so the constant needs
    // a name of its own, while the class gets by with its prefix.
    table.push_back(Element_116());    // 116
    // Goes in before Element_SPAWN, as SPAWN2 is 117 and SPAWN is 118. Swapping the two lines
    // would still compile, and each id would then find the other's record.
    table.push_back(Element_SPAWN2()); // 117
    table.push_back(Element_SPAWN());  // 118
    table.push_back(Element_SHLD1());  // 119
    table.push_back(Element_SHLD2());  // 120
    table.push_back(Element_SHLD3());  // 121
    table.push_back(Element_SHLD4());  // 122
    table.push_back(Element_LOLZ());   // 123
    table.push_back(Element_WIFI());   // 124
    table.push_back(Element_FILT());   // 125
    table.push_back(Element_ARAY());   // 126
    table.push_back(Element_BRAY());   // 127
    // 128 is the first id that does not fit a signed 8-bit integer. Code that narrows a type to a
    // byte has to keep it unsigned, or this id and the later ones turn negative.
    table.push_back(Element_STKM2());  // 128
    table.push_back(Element_BOMB());   // 129
    table.push_back(Element_C5());     // 130
    table.push_back(Element_SING());   // 131
    table.push_back(Element_QRTZ());   // 132
    table.push_back(Element_PQRT());   // 133
    table.push_back(Element_EMP());    // 134
    table.push_back(Element_BREC());   // 135
    table.push_back(Element_ELEC());   // 136
    table.push_back(Element_ACEL());   // 137
    table.push_back(Element_DCEL());   // 138
    table.push_back(Element_BANG());   // 139
    table.push_back(Element_IGNT());   // 140
    table.push_back(Element_BOYL());   // 141
    table.push_back(Element_GEL());    // 142
    table.push_back(Element_TRON());   // 143
    table.push_back(Element_TTAN());   // 144
    table.push_back(Element_EXOT());   // 145
    // Reached as ElementId::BRAN, in the same way as the record at 116.
    table.push_back(Element_146());    // 146
    table.push_back(Element_EMBR());   // 147
    table.push_back(Element_H2());     // 148
    table.push_back(Element_SOAP());   // 149
    table.push_back(Element_NBHL());   // 150
    table.push_back(Element_NWHL());   // 151
    table.push_back(Element_MERC());   // 152
    table.push_back(Element_PBCN());   // 153
    table.push_back(Element_GPMP());   // 154
    table.push_back(Element_CLST());   // 155
    table.push_back(Element_WIRE());   // 156
    table.push_back(Element_GBMB());   // 157
    table.push_back(Element_FIGH());   // 158
    table.push_back(Element_FRAY());   // 159
    table.push_back(Element_RPEL());   // 160
    table.push_back(Element_PPIP());   // 161
    table.push_back(Element_DTEC());   // 162
    table.push_back(Element_DMG());    // 163
    table.push_back(Element_TSNS());   // 164
    table.push_back(Element_VIBR());   // 165
    table.push_back(Element_BVBR());   // 166
    table.push_back(Element_CRAY());   // 167
    table.push_back(Element_PSTN());   // 168
    table.push_back(Element_FRME());   // 169
    table.push_back(Element_GOLD());   // 170
    table.push_back(Element_TUNG());   // 171
    table.push_back(Element_PSNS());   // 172
    table.push_back(Element_PROT());   // 173
    table.push_back(Element_VIRS());   // 174
    table.push_back(Element_VRSS());   // 175
    table.push_back(Element_VRSG());   // 176
    table.push_back(Element_GRVT());   // 177
    table.push_back(Element_DRAY());   // 178
    // Brings the size to 180, equal to DefinedCount. A push added after this one needs
    // DefinedCount raised as well; the reserve then follows by itself, but the size comes from the
    // pushes alone.
    table.push_back(Element_CRMC());   // 179
    // The caller gets 180 records, not TableSize. An index from 180 to 255 fits a byte but lies
    // past the end of this vector, so a table of 256 slots needs its remaining entries from
    // elsewhere. The local vector is moved or built in place, so returning it copies no record.
    return table;
}
