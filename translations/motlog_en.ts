<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>Motlog</name>
    <message numerus="yes">
        <source>%n notes are longer than %1 characters and keep only their first %1 (the first of them on line %2).</source>
        <translation>
            <numerusform>%n note is longer than %1 characters and keeps only its first %1 (on line %2).</numerusform>
            <numerusform>%n notes are longer than %1 characters and keep only their first %1 (the first of them on line %2).</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n records to add</source>
        <translation>
            <numerusform>%n record to add</numerusform>
            <numerusform>%n records to add</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n already in the profile and left out</source>
        <translation>
            <numerusform>%n already in the profile and left out</numerusform>
            <numerusform>%n already in the profile and left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n rows that cannot be read and are left out</source>
        <translation>
            <numerusform>%n row that cannot be read and is left out</numerusform>
            <numerusform>%n rows that cannot be read and are left out</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bytes</source>
        <translation>
            <numerusform>%n byte</numerusform>
            <numerusform>%n bytes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n characters</source>
        <translation>
            <numerusform>%n character</numerusform>
            <numerusform>%n characters</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>This text is too long: at most %n characters fit in this field.</source>
        <translation>
            <numerusform>This text is too long: at most %n character fits in this field.</numerusform>
            <numerusform>This text is too long: at most %n characters fit in this field.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days</source>
        <translation>
            <numerusform>%n day</numerusform>
            <numerusform>%n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n days ago</source>
        <translation>
            <numerusform>%n day ago</numerusform>
            <numerusform>%n days ago</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n services are due now (Tools, Service List)</source>
        <translation>
            <numerusform>%n service is due now (Tools, Service List)</numerusform>
            <numerusform>%n services are due now (Tools, Service List)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Average of %n tanks</source>
        <translation>
            <numerusform>Average of %n tank</numerusform>
            <numerusform>Average of %n tanks</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>When the car reaches %1 at its pace of the last %n days</source>
        <translation>
            <numerusform>When the car reaches %1 at its pace of the last %n day</numerusform>
            <numerusform>When the car reaches %1 at its pace of the last %n days</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warranty: %n %1 Months</source>
        <translation>
            <numerusform>Warranty: %n %1 Month</numerusform>
            <numerusform>Warranty: %n %1 Months</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Warranty: %n %1 Years</source>
        <translation>
            <numerusform>Warranty: %n %1 Year</numerusform>
            <numerusform>Warranty: %n %1 Years</numerusform>
        </translation>
    </message>
</context>
</TS>
