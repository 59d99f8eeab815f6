-- Calls every function and method of every opened module, in a shuffled order, with nil, wrong, released and extreme
-- arguments, while frames run and callbacks do the same. Each call may return or raise; none may crash or hang.
--
-- The globals `classes` (the class registry) and `resources` (names of files that exist) come from the test.
-- What a function takes is learnt from its own error messages, so a new one needs no entry here.

-- Their job is to quit, to change the roots, or to write and delete full paths.
local spared = {quit = true, remove_folder = true, screenshot_png = true, screenshot_jpg = true, set_read_path = true,
                set_write_path = true, set_temp_path = true, set_engine_name_script = true, set_fps = true}

-- These name hosts, which must not lead off this machine.
local loopback_only = {connect = true, async_connect = true, set_url = true, set_default_url = true, ["gupdate.create"] = true}

-- A view that stays magnified a hundredfold makes every glyph a huge picture, which is slow and proves nothing more.
local undo = {
    set_design_resolution_size = function() sapp.set_design_resolution_size(320, 240, sapp.resolution_exact_fit) end,
    set_content_scale_factory = function() sapp.set_content_scale_factory(1) end,
}

local function pick(list) return list[math.random(#list)] end
local function sorted_keys(map)
    local keys = {}
    for key in pairs(map) do
        if type(key) == "string" then keys[#keys + 1] = key end
    end
    table.sort(keys)
    return keys
end

local numbers = {0, 0, 1, 1, 2, 3, 5, 40, 100, 255, 0.5, -1, -300, 65535, 65536, 2 ^ 31 - 1, -2 ^ 31, 2 ^ 32 - 1, 1e300, -1e300,
                 1 / 0, 0 / 0}
local texts = {"", "x", "misbehave", "misbehave", "a.b", "%s%n", "\255\226\128", "村\n庄\n", ("long "):rep(300), "../up", unpack(resources)}
local loopback_texts = {"127.0.0.1", "127.0.0.1", "1"}
local tables = {{}, {1, 2, 300, 400, 5}, {0 / 0, 1e300, -1e300, "x", {}, true}, {{me_map_id = 1, to_map_id = 2}, 7}, resources}
local junk = {false, 7, "x", {}, print, newproxy(), newproxy(true), coroutine.create(function() end)}

-- Handles that calls have returned, by the classes they can stand for. Some have been released since.
local handles = {}
local function keep(value)
    local metatable = type(value) == "userdata" and getmetatable(value)
    if not metatable or not metatable[".fn"] then return end
    for _, name in ipairs(sorted_keys(classes)) do
        local methods, inherits = sorted_keys(classes[name][".fn"]), true
        for _, method in ipairs(methods) do inherits = inherits and metatable[".fn"][method] ~= nil end
        if name == metatable[".type"] or (inherits and #methods > 1) then
            handles[name] = handles[name] or {}
            handles[name][math.min(#handles[name] + 1, math.random(12))] = value
        end
    end
end

local function value_for(native_type, target)
    local class = native_type:match("([%w_]+) %*$")
    if native_type:find("^char") then
        if target.loopback_only then return pick(loopback_texts) end
        return math.random(10) > 1 and pick(texts) or nil
    elseif native_type == "bool" then
        return math.random(2) == 1
    elseif native_type == "table" then
        return pick(tables)
    elseif class then
        return handles[class] and math.random(20) > 1 and pick(handles[class]) or nil
    end
    return pick(numbers)
end

local function anything(target)
    if target.loopback_only then return print end
    local kind = math.random(6)
    if kind > 4 then return value_for(pick({"sbase *", "sanimation *", "sbuff *"}), target) end
    return pick(({junk, tables, numbers, texts})[kind])
end

-- Mends the arguments by what an error says of them, and gives their new count; nil when it says nothing.
local function mend(arguments, count, message, target)
    local least, most = message:match("expected (%d+)%.%.(%d+) args")
    local index, expected = message:match("%(arg (%d+)%), expected '(.-)'")
    if least then
        return math.random(least, most)
    elseif index then
        arguments[tonumber(index)] = value_for(expected, target)
        return math.max(count, index)
    elseif message:find("must not be negative") then
        for at = 1, count do
            if (tonumber(arguments[at]) or 0) < 0 then arguments[at] = -arguments[at] end
        end
        return count
    elseif message:find("^Wrong arguments for overloaded") then
        local prototypes = {}
        for parameters in message:gmatch("%((.-)%)") do prototypes[#prototypes + 1] = parameters end
        count = target.class and 1 or 0
        arguments[1] = target.class and value_for(target.class .. " *", target)
        for parameter in pick(prototypes):gmatch("[^,]+") do
            count = count + 1
            arguments[count] = value_for(parameter, target)
        end
        return count
    end
end

local function attack(target)
    local arguments, count = {}, math.random(0, 4)
    for index = 1, 12 do arguments[index] = anything(target) end
    if target.class then arguments[1] = value_for(target.class .. " *", target) end

    for _ = 1, 20 do
        local succeeded, result = pcall(target.call, unpack(arguments, 1, count))
        if succeeded then
            target.reached = true
            if target.undo then target.undo() end
            return keep(result)
        end
        count = mend(arguments, count, tostring(result), target)
        if not count then return end
    end
end

local function find_targets()
    local targets = {}
    local function add(owner, name, call, class)
        if type(call) == "function" and not spared[name] then
            local full_name = owner .. "." .. name
            targets[#targets + 1] = {call = call, class = class, undo = undo[name],
                                     loopback_only = loopback_only[name] or loopback_only[full_name]}
        end
    end
    for _, name in ipairs(sorted_keys(_G)) do
        local metatable = type(_G[name]) == "table" and getmetatable(_G[name])
        for _, member in ipairs(metatable and metatable[".get"] and sorted_keys(_G[name]) or {}) do
            add(name, member, _G[name][member])
        end
    end
    for _, name in ipairs(sorted_keys(classes)) do
        for _, method in ipairs(sorted_keys(classes[name][".fn"])) do add(name, method, classes[name][".fn"][method], name) end
    end
    return targets
end

-- Gives the share of the functions that returned at least once, which says that the attack got past their checks.
function attack_everything(seed, rounds, between_frames)
    math.randomseed(seed)
    local targets, depth = find_targets(), 0
    function misbehave()
        if depth < 2 then
            depth = depth + 1
            attack(pick(targets))
            depth = depth - 1
        end
        return math.random(2) == 1
    end

    for _ = 1, rounds do
        for index = 1, #targets do
            local other = math.random(index, #targets)
            targets[index], targets[other] = targets[other], targets[index]
            attack(targets[index])
            if index % 100 == 0 then between_frames() end
        end
    end

    local reached = 0
    for _, target in ipairs(targets) do reached = reached + (target.reached and 1 or 0) end
    return reached / #targets
end
